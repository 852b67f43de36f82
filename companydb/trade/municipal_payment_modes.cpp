// The payment modes and terms that municipal accounting takes from a customer's ledger code, the
// national id number behind a municipal dimension value, and the misc rows attached to any row.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

// An empty customer number or ledger code answers false without a search, and does not raise even
// when raiseIfNot is set. After a hit the payment modes table stands on the row, which
// SetSveitPaymentMode reads.
bool TvqDefaultDatabase::SveitPaymentModeExists(const String& custNumber, const String& ledgerCode,
                                                bool raiseIfNot) {
  if (custNumber.empty() || ledgerCode.empty()) return false;
  const bool found = lookups::FindExact(tables::ArCustomersPaymentModesTable(*this), 1,
                                        {Variant::Str(custNumber), Variant::Str(ledgerCode)});
  return ExistsAnswer(
      found, raiseIfNot,
      [&] {
        return lookups::CatalogueCaption(
            u"Sveita-greiðslumáti skuldunautar \"%s\" fyrir bókunarflokk", 3051365, {custNumber});
      },
      ledgerCode);
}

// Changes paymMode only when the customer has a row for this ledger code and that row names a
// mode. Otherwise the caller's value stays, so a default can be put in beforehand.
void TvqDefaultDatabase::SetSveitPaymentMode(String& paymMode, const String& custNumber,
                                             const String& ledgerCode) {
  if (!SveitPaymentModeExists(custNumber, ledgerCode, false)) return;
  const String mode = lookups::FieldText(tables::ArCustomersPaymentModesTable(*this), u"PaymentMode");
  if (!mode.empty()) paymMode = mode;
}

void TvqDefaultDatabase::SetSveitPaymentModeField(TvqField& paymModeField, const String& custNumber,
                                                  const String& ledgerCode) {
  // Starts empty so that an empty text afterwards means nothing was found; the field is then not
  // written at all.
  String mode;
  SetSveitPaymentMode(mode, custNumber, ledgerCode);
  if (!mode.empty()) paymModeField.SetAsString(mode);
}

// The term hangs on the ledger code alone, not on the customer. As with the mode, paymTerm is left
// alone when the code is unknown or has no term.
void TvqDefaultDatabase::SetSveitPaymentTerm(String& paymTerm, const String& ledgerCode) {
  if (ledgerCode.empty() || !CustomerLedgerCodeExists(ledgerCode, false)) return;
  const String term = lookups::FieldText(tables::ARLedgerCodesTable(*this), u"PaymentTerm");
  if (!term.empty()) paymTerm = term;
}

void TvqDefaultDatabase::SetSveitPaymentTermField(TvqField& paymTermField, const String& ledgerCode) {
  String term;
  SetSveitPaymentTerm(term, ledgerCode);
  if (!term.empty()) paymTermField.SetAsString(term);
}

// Follows a chain of rows: the dimension's first two characters find the category, its Stofnun
// finds the institution, and that row holds the number. For "4712" the category is "47". Each
// check must come directly before the read that uses its table's current row, and a missing link
// gives an empty text.
String TvqDefaultDatabase::GetSveitSSNoFromDim1(const String& dim1) {
  if (!Dim1Exists(dim1, false)) return String();
  if (!GLMalaflokkurExists(dim1.substr(0, 2), false)) return String();
  const String institution = lookups::FieldText(tables::GLMalaflTable(*this), u"Stofnun");
  if (!GLStofnunExists(institution, false)) return String();
  return lookups::FieldText(tables::GLStofnunTable(*this), u"SSNumber");
}

void TvqDefaultDatabase::CreateGeMiscRecord(const GEMiscObject& obj) {
  TvqTable& misc = tables::GeMiscTable(*this);
  // The new row has to be open before AssignValues can fill it; the filling is passed on as a
  // callable instead of being run here.
  misc.Append();
  stock::PostOrCancel(misc, [&] { misc.AssignValues(obj, -1); });
}

// A row is identified by three numbers together: the table, the row in that table and a sequence
// number, so one row can have several misc rows. A miss raises only on request.
bool TvqDefaultDatabase::GeMiscRecordExists(int32_t tableID, int32_t headRecordId, int32_t seqNum,
                                            bool raiseIfNot) {
  const bool found = lookups::FindExact(
      tables::GeMiscTable(*this), 1,
      {Variant::Integer(tableID), Variant::Integer(headRecordId), Variant::Integer(seqNum)});
  if (!found && raiseIfNot) {
    throw Exception(lookups::CatalogueCaption(u"GeMisc færsla er ekki til", 3048017));
  }
  return found;
}

}  // namespace brennic
