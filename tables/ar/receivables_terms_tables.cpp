#include "tables/ar/receivables_terms_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "tables/ar/ar_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the sub-view of the collection letters among the reports.
constexpr int32_t kCollectionLetterSubView = 22;

void FailOnSelection(TvqTable& table, TvqField& field, TValidationMessages& messages) {
  TvqField* focus = nullptr;
  const String selection = table.ValidateForSelection(field, focus);
  if (!selection.empty()) messages.FailFormatted(selection, &field);
}

}  // namespace

TTableARInterestTerm::TTableARInterestTerm() : TBoundTable(u"COMPANY", IDTABLEARINTERESTTERM) {}

void TTableARInterestTerm::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ARInterestTermObject& row = *Obj();
  TValidationMessages messages(*this);
  if (ar::Empty(row.Code())) messages.Fail(u"Slá verður inn vaxtaskilmála.", 3006179, row.Code());
  if (ar::Empty(row.Description())) {
    messages.Fail(u"Slá verður inn lýsingu", 3037421, row.Description());
  }
  if (ar::Empty(row.InterestTxt())) {
    messages.Fail(u"Slá verður inn texta á vaxtafærslu.", 3006180, row.InterestTxt());
  }
  if (IsBelowZero(row.AmountMinimum()->GetAsFloat())) {
    messages.Fail(u"Lágmarksupphæð skuldar verður að vera jafnt og eða stærri en núll.", 3006181,
                  row.AmountMinimum());
  }
  if (IsBelowZero(row.InterestMinimum()->GetAsFloat())) {
    messages.Fail(u"Lágmarksupphæð vaxta verður að vera jafnt og eða stærri en núll.", 3006182,
                  row.InterestMinimum());
  }
  if (IsBelowZero(row.Rate()->GetAsFloat())) {
    messages.Fail(u"Vaxtaprósenta verður að vera jafnt og eða stærri en núll.", 3006183,
                  row.Rate());
  }
  messages.RaiseIfAny();
}

TTableARTermsOfCollection::TTableARTermsOfCollection()
    : TBoundTable(u"COMPANY", IDTABLEARTERMSOFCOLLECTION) {}

void TTableARTermsOfCollection::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ARTermsOfCollectionObject& row = *Obj();
  row.Code()->Viewid = IDTABLEARTERMSOFCOLLECTION;
  row.NextCollectionCode()->Viewid = IDTABLEARTERMSOFCOLLECTION;
  for (TvqField* letter : {row.ReportNumber(), row.ForeignReportNumber()}) {
    letter->Viewid = IDTABLEGEREPORTS;
    letter->SubViewid = kCollectionLetterSubView;
  }
}

void TTableARTermsOfCollection::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ARTermsOfCollectionObject& row = *Obj();
  TValidationMessages messages(*this);
  if (ar::Empty(row.Code()))
    messages.Fail(u"Slá verður inn innheimtuskilmála.", 3006176, row.Code());
  if (ar::Empty(row.Description())) {
    messages.Fail(u"Slá verður inn lýsingu", 3037423, row.Description());
  }
  if (row.CollectionDateCount()->GetAsInteger() < 0) {
    messages.Fail(u"Fjöldi daga má ekki vera minna en 0.", 3039464, row.CollectionDateCount());
  }
  const String next = row.NextCollectionCode()->GetAsString();
  if (!OnlySpaces(next) && !company.ARTermsOfCollectionExists(next, false)) {
    messages.Fail(u"Næsta innheimtustig er ekki til.", 3039465, row.NextCollectionCode());
  }
  if (CompareTextIcelandic(next, row.Code()->GetAsString()) == 0) {
    messages.Fail(u"Næsta innheimtustig má ekki vera sama og innheimtuskilmálarnir.", 3039466,
                  row.NextCollectionCode());
  }
  const int32_t letter = row.ReportNumber()->GetAsInteger();
  if (letter != 0 && !company.GeReportExists(letter, false)) {
    messages.Fail(u"Innheimtubréf er ekki til.", 3039467, row.ReportNumber());
  }
  const int32_t foreignLetter = row.ForeignReportNumber()->GetAsInteger();
  if (foreignLetter != 0 && !company.GeReportExists(foreignLetter, false)) {
    messages.Fail(u"Erlent innheimtubréf er ekki til.", 3039468, row.ForeignReportNumber());
  }
  messages.RaiseIfAny();
}

TTableARPaymentModes::TTableARPaymentModes() : TBoundTable(u"COMPANY", IDTABLEARPAYMENTMODES) {}

void TTableARPaymentModes::InternalOpen() {
  TBoundTable::InternalOpen();
  if (DefaultDatabase(*this).SystemCountry() == _scEngland) return;
  HideField(Obj()->IsChequeType());
  HideField(Obj()->IsVirtualCreditcardType());
}

void TTableARPaymentModes::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ARPaymentModesObject& row = *Obj();
  TValidationMessages messages(*this);
  FailOnSelection(*this, *row.Code(), messages);
  if (ar::Empty(row.Code())) messages.Fail(u"Slá verður inn greiðsluhátt.", 3006178, row.Code());
  if (ar::Empty(row.Description())) {
    messages.Fail(u"Slá verður inn lýsingu", 3037422, row.Description());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
