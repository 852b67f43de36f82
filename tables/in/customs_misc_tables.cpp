#include "tables/in/customs_misc_tables.h"

#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/product_codes.h"
#include "platform/text.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kByHeadAndSequence = 0;

void UpperCaseField(TvqField& field) {
  field.SetAsString(FromAnsi(UpperCaseShort(ToAnsi(field.GetAsString()))));
}

// The container rule of both connection tables: the check's own text, after a lead when given.
void CheckContainer(TValidationMessages& messages, TvqField& number, const String& lead) {
  String checkChar, message;
  if (IsValidContainerNumber(number.GetAsString(), checkChar, message)) return;
  messages.FailFormatted(lead + message, &number);
}

}  // namespace

TTableCustomHeadMisc::TTableCustomHeadMisc() : TBoundTable(u"COMPANY", IDTABLEPOCUSTOMHEADMISC) {
  SetSeqNumberIndexNumber(kByHeadAndSequence);
}

void TTableCustomHeadMisc::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->MiscCurrencyCode()->Viewid = IDTABLECURRENCYHEADS;
}

TTableExportHeadMisc::TTableExportHeadMisc() : TBoundTable(u"COMPANY", IDTABLESOEXPHMISC) {
  SetSeqNumberIndexNumber(kByHeadAndSequence);
}

void TTableCustomLineConnection::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->RegInfo()->Viewid = IDTABLELEYFI;
  Obj()->ExtraInfo()->Viewid = IDTABLEBONN;
}

void TTableCustomLineConnection::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  CustomLineConnectionObject& row = *Obj();
  const int32_t type = row.ConnectionType()->GetAsInteger();
  const bool licence = type == kConnectionLicence || type == kConnectionCertificate;
  UpperCaseField(licence ? *row.RegInfo() : *row.ExtraInfo());
  TValidationMessages messages(*this);
  if (type == kConnectionContainer) {
    CheckContainer(messages, *row.ExtraInfo(),
                   FormatCatalogMessage(u"Gámanúmer er ekki gilt.", {}, 3053056) + u" -> ");
  }
  const bool regEmpty = row.RegInfo()->GetAsString().empty();
  const bool extraEmpty = row.ExtraInfo()->GetAsString().empty();
  if (!regEmpty && !extraEmpty) {
    messages.RaiseIfAny();
    return;
  }
  if (licence) {
    if (regEmpty) {
      messages.Fail(u"Ekkert leyfi/vottorð skráð.", 3053057, row.RegInfo());
    } else {
      messages.Fail(u"Ekkert tilvísunarnúmer skráð fyrir leyfi/vottorð.", 3053058, row.ExtraInfo());
    }
  } else if (type == kConnectionBan) {
    if (extraEmpty) {
      messages.Fail(u"Ekkert bann skráð.", 3053059, row.ExtraInfo());
    } else {
      messages.Fail(u"Ekkert tilvísunarnúmer skráð fyrir bann.", 3053060, row.RegInfo());
    }
  } else if (type == kConnectionGoodsInvoice && extraEmpty) {
    messages.Fail(u"Enginn vörureikningur skráður.", 3053061, row.ExtraInfo());
  }
  messages.RaiseIfAny();
}

void TTableExportLineConnection::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ExtraInfo()->Viewid = IDTABLELEYFI;
}

void TTableExportLineConnection::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ExportLineConnectionObject& row = *Obj();
  UpperCaseField(*row.ExtraInfo());
  TValidationMessages messages(*this);
  const int32_t type = row.ConnectionType()->GetAsInteger();
  if (type == kConnectionContainer) CheckContainer(messages, *row.ExtraInfo(), String());
  if (type == kConnectionGoodsInvoice && row.TableRecordId()->GetAsInteger() == 0) {
    messages.Fail(u"Númer vörureiknings er ekki til", 3044913, row.ExtraInfo());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
