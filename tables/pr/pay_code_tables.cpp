/*
 * Guards the two pay-code tables against reserved numbers, changes to system codes and deletion of
 * codes in use. CanDelete looks at the system flag and then searches the pay slips, while
 * InternalDelete removes the ledger-account rows and the code together. Each Validate refuses a
 * number that the other table already has, so the two share one range of numbers. System codes are
 * measured against different sources: a general code against the template of the installation's
 * country, a pension or union code against the row stored in the company's own table.
 */
#include "tables/pr/pay_code_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/locale_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/paths_manager.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "tables/pr/pay_code_use.h"
#include "tables/pr/payroll_tax_rates.h"
#include "tables/pr/payment_code_account_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: key numbers.
constexpr int32_t kCodesByCode = 1;
// The values go in as code type and then the code's RecordId, not its number. The type keeps a
// general code's rows apart from those of a pension or union code with the same RecordId.
constexpr int32_t kCodeAccountsByTypeAndCode = 1;

// Takes out spaces anywhere in the text, not just at its ends: "1 05" becomes "105".
String StrippedCode(const String& text) { return RemoveChar(text, u' '); }

// The numbers the system's own postings take in both code tables, compared as character codes.
bool InSystemPostingRange(const String& trimmedCode) {
  // The length test is needed because text order alone would let other lengths in: "91" sorts
  // between "900" and "930". Letters are not ruled out, so "90A" lies in the range too.
  return trimmedCode.size() == 3 && trimmedCode >= u"900" && trimmedCode <= u"930";
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The guard both code tables share: a system code, or a code on a pay slip, stays.
bool PayCodeMayGo(TvqTable& table, bool systemCode, const String& code, int32_t codeType,
                  String& errorText) {
  errorText.clear();
  if (systemCode) {
    errorText = FormatCatalogMessage(u"Launaliður %s er kerfisliður sem má ekki fella.",
                                     {FormatArg(code)}, 3043096);
    return false;
  }
  // A search that did not finish counts as a refusal, since it cannot prove the code unused.
  switch (PayCodeUseOnPaySlips(*table.Database(), code, codeType)) {
    case TPayCodeUse::kNotCompleted:
      errorText = FormatCatalogMessage(
          u"Leit að launalið %s í launaseðlalínum kláraðist ekki. Því er ekki hægt að fella.",
          {FormatArg(code)}, 3043097);
      return false;
    case TPayCodeUse::kUsed:
      errorText = FormatCatalogMessage(u"Launaliður %s hefur verið notaður. Ekki hægt að fella.",
                                       {FormatArg(code)}, 3043098);
      return false;
    case TPayCodeUse::kUnused:
      break;
  }
  return true;
}

// The code's ledger-account rows of its kind go with it, in one transaction; a failure shows
// failureText and is raised again with nothing deleted.
template <class Inherited>
void DeleteWithAccountRows(TvqTable& table, int32_t codeType, const String& failureText,
                           Inherited inheritedDelete) {
  const int32_t recordId = table.vqFieldByName(u"RecordId")->GetAsInteger();
  try {
    RunInTransaction(*table.Database(), [&] {
      DefaultDatabase(table).TableDeleteTransactions(
          &NewTable<TTablePrPaymentCodeAccount>, kCodeAccountsByTypeAndCode,
          {Variant::Integer(codeType), Variant::Integer(recordId)});
      // The caller hands in its base's delete as a lambda, because InternalDelete is protected and
      // cannot be called from this free function.
      inheritedDelete();
    });
  } catch (...) {
    // Shown after RunInTransaction has been left; the original exception then goes on to the
    // caller unchanged.
    ShowErrorText(failureText);
    throw;
  }
}

}  // namespace

TTablePrGeneralPaymentCode::TTablePrGeneralPaymentCode()
    : TBoundTable(u"COMPANY", IDTABLEPRGENERALPAYMENTCODES) {}

void TTablePrGeneralPaymentCode::DoCreateFields() {
  // The base has to create the fields first, since the code below changes fields that exist only
  // after that call.
  TBoundTable::DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrGeneralPaymentCodeObject& code = *Obj();
  if (!company.Dim1Visible()) HideField(code.Dim1());
  if (company.GetGeCtrlNumber(kPrFinancialSectorTaxActive) != 1) {
    HideField(code.CalculateFinancialSectorTax());
  }
  if (company.GLSveitMultiCustLedgerCodes()) {
    code.CustLedgerCode()->Viewid = IDTABLEARLEDGERCODES;
  } else {
    HideField(code.CustLedgerCode());
  }
}

bool TTablePrGeneralPaymentCode::CanDelete(String& errorText) {
  return PayCodeMayGo(*this, Obj()->SystemCode()->GetAsBoolean(), Obj()->Code()->GetAsString(),
                      kGeneralPayCode, errorText);
}

void TTablePrGeneralPaymentCode::InternalDelete() {
  DeleteWithAccountRows(*this, kGeneralPayCode,
                        FormatCatalogMessage(u"Mistókst að fella launalið.", {}, 3043099),
                        [this] { TBoundTable::InternalDelete(); });
}

TTablePrGeneralPaymentCode::TemplateCode TTablePrGeneralPaymentCode::FindTemplatePaymentCode(
    const String& code) {
  const String country = TheLocaleManager.SystemCountryStringId();
  const String folder = IncludeTrailingPathDelimiter(ThePathsManager().DataEmptyDBPath) +
                        u"Company" + PathDelim + country + PathDelim + u"Payroll";
  // Without a country the folder would be the parent of every country's templates.
  if (StrippedCode(country).empty()) {
    throw Exception(u"The installation has no country, so the pay-code template of \"" + folder +
                    u"\" cannot be read.");
  }
  // A table object of its own, pointed at the template folder before it is opened. The unique_ptr
  // frees it on the error path as well.
  auto templateCodes = std::make_unique<TvqTable>(Database());
  templateCodes->SetDirectory(IncludeTrailingPathDelimiter(ResolvePath(folder)));
  templateCodes->SetTableName(u"PRGENPC.DAT");
  try {
    templateCodes->Open();
  } catch (const Exception& e) {
    // Adds the file's path to the open's own message. A template that cannot be opened is thus an
    // error and does not pass for a code that was not found.
    throw Exception(String(e.Message()) + u" (" + templateCodes->Directory() + u"PRGENPC.DAT)");
  }
  TemplateCode answer;
  templateCodes->SetIndexNumber(kCodesByCode);
  // The index must be chosen before the search. Without a hit paymentCodeType stays 0, so the
  // caller tests found before it uses the type.
  answer.found = templateCodes->Findkey({Variant::Str(code)});
  if (answer.found) {
    answer.paymentCodeType = templateCodes->vqFieldByName(u"PaymentCodeType")->GetAsInteger();
  }
  return answer;
}

void TTablePrGeneralPaymentCode::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrGeneralPaymentCodeObject& row = *Obj();
  TValidationMessages messages(*this);
  // Every message goes with the field of the first check that failed.
  TvqField* firstFailing = nullptr;
  // Called only when a check fails, since the first call fixes the field for good: if the number
  // fails first and the type fails later, both messages go with the number.
  const auto on = [&firstFailing](TvqField* field) {
    if (firstFailing == nullptr) firstFailing = field;
    return firstFailing;
  };
  const String code = row.Code()->GetAsString();
  const String trimmed = StrippedCode(code);
  const bool systemCode = row.SystemCode()->GetAsBoolean();
  if (code.empty()) messages.Fail(u"Slá verður inn númer.", 3011405, on(row.Code()));
  if (!systemCode && trimmed.size() == 3 && trimmed >= u"100" && trimmed <= u"220") {
    messages.Fail(u"Númer 100 - 220 eru frátekin fyrir kerfisliði.", 3043101, on(row.Code()));
  }
  if (!systemCode && InSystemPostingRange(trimmed)) {
    messages.Fail(u"Númer %s - %s eru notuð fyrir kerfislaunaliði. Ekki er leyfilegt að gefa "
                  u"almennum launaliðum sama númer og kerfislaunaliðum.",
                  {FormatArg(String(u"900")), FormatArg(String(u"930"))}, 3049672, on(row.Code()));
  }
  // The other table makes the same test against this one in its own Validate; both are needed,
  // because a number can be entered in either table first.
  if (company.PrPenLabPaymentCodeExists(trimmed, false)) {
    messages.Fail(u"Númerið %s er í notkun sem lífeyrissjóðs-/stéttarfélags- launaliður. Ekki er "
                  u"leyfilegt að gefa almennum launalið sama númer.",
                  {FormatArg(trimmed)}, 3049673, on(row.Code()));
  }
  const String rsk201 = StrippedCode(row.RSK201Field()->GetAsString());
  if (!rsk201.empty()) {
    const String text = u"Launamiðareitur verður að vera tveggja eða þriggja stafa tala.";
    // Length and characters are tested independently: "1A2B" fails once for its four characters
    // and once each for A and B, three calls of Fail in all. A blank field skips both tests.
    if (rsk201.size() != 2 && rsk201.size() != 3) messages.Fail(text, 3043102, on(row.RSK201Field()));
    for (char16_t c : rsk201) {
      if (!IsDigit(c)) messages.Fail(text, 3043103, on(row.RSK201Field()));
    }
  }
  // Only system codes need the template, so an ordinary code can be saved even where the template
  // folder is missing.
  if (systemCode) {
    const TemplateCode shipped = FindTemplatePaymentCode(code);
    if (!shipped.found) {
      messages.Fail(u"Launaliður er kerfisliður og breytingar eru ekki leyfðar.", 3043100,
                    on(row.Code()));
    } else if (row.PaymentCodeType()->GetAsInteger() != shipped.paymentCodeType) {
      messages.Fail(u"Launaliður er kerfisliður og þá má ekki breyta um tegund.", 3045265,
                    on(row.PaymentCodeType()));
    }
  }
  // A new row has no type before the edit: only an edit can change one a pay slip relies on.
  if (State() == dsEdit) {
    // The type is read under dsOldValue to get the value from before the edit. The state must be
    // put back before the comparison, or both reads would give the old value.
    const TDataSetState saved = SetTempState(dsOldValue);
    const int32_t typeBefore = row.PaymentCodeType()->GetAsInteger();
    RestoreState(saved);
    if (typeBefore != row.PaymentCodeType()->GetAsInteger()) {
      // The pay slips are searched only when the type has really changed. As with a delete, an
      // unfinished search refuses the change.
      switch (PayCodeUseOnPaySlips(*Database(), code, kGeneralPayCode)) {
        case TPayCodeUse::kNotCompleted:
          messages.Fail(u"Leit að launalið %s í launaseðlalínum kláraðist ekki. Því er ekki leyft "
                        u"að breyta um tegund.",
                        {FormatArg(code)}, 3043104, on(row.PaymentCodeType()));
          break;
        case TPayCodeUse::kUsed:
          messages.Fail(u"Launaliður %s hefur verið notaður. Þá má ekki breyta um tegund.",
                        {FormatArg(code)}, 3043105, on(row.PaymentCodeType()));
          break;
        case TPayCodeUse::kUnused:
          break;
      }
    }
  }
  const String dim1 = StrippedCode(row.Dim1()->GetAsString());
  // A hidden department is not checked, so an old value in it cannot block the save over a field
  // that is not displayed.
  if (company.Dim1Visible() && !dim1.empty() && !company.Dim1Exists(dim1, false)) {
    messages.Fail(u"Deild %s finnst ekki", {FormatArg(dim1)}, 3043151, on(row.Dim1()));
  }
  messages.RaiseIfAny();
}

TTablePrPenLabPaymentCode::TTablePrPenLabPaymentCode()
    : TBoundTable(u"COMPANY", IDTABLEPRPENLABPAYMENTCODES) {}

void TTablePrPenLabPaymentCode::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->NotUsed_WageResComTimeCode());
  HideField(Obj()->SALCode());
}

bool TTablePrPenLabPaymentCode::CanDelete(String& errorText) {
  return PayCodeMayGo(*this, Obj()->SystemCode()->GetAsBoolean(), Obj()->Code()->GetAsString(),
                      kPenLabPayCode, errorText);
}

void TTablePrPenLabPaymentCode::InternalDelete() {
  DeleteWithAccountRows(*this, kPenLabPayCode,
                        FormatCatalogMessage(u"Mistókst að fella Líf/Stétt launalið.", {}, 3052859),
                        [this] { TBoundTable::InternalDelete(); });
}

void TTablePrPenLabPaymentCode::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPenLabPaymentCodeObject& row = *Obj();
  // Each check names its own field; the collected messages go up with the last one named.
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String code = row.Code()->GetAsString();
  const String trimmed = StrippedCode(code);
  const bool systemCode = row.SystemCode()->GetAsBoolean();
  if (trimmed.empty()) messages.Fail(u"Slá verður inn númer.", 3041954, row.Code());
  int32_t number = 0;
  // The untrimmed code must be two characters long: "45" is refused, " 5" gives 5 and passes, "A1"
  // is no number and passes.
  if (code.size() == 2 && !systemCode && TryStrToInt(trimmed, number) && number >= 10 &&
      number <= 99) {
    messages.Fail(u"Númer 10 - 99 eru frátekin fyrir kerfisliði.", 3041806, row.Code());
  }
  if (!systemCode && InSystemPostingRange(trimmed)) {
    messages.Fail(u"Númer %s - %s eru notuð fyrir kerfislaunaliði. Ekki er leyfilegt að gefa "
                  u"Lsj/Stfél launaliðum sama númer og kerfislaunaliðum.",
                  {FormatArg(String(u"900")), FormatArg(String(u"930"))}, 3049674, row.Code());
  }
  // Looks in the other table, so a hit is a clash and no RecordId has to be compared.
  if (company.PrGeneralPaymentCodeExists(trimmed, false)) {
    messages.Fail(u"Númerið %s er í notkun sem almennur launaliður. Ekki er leyfilegt að gefa "
                  u"Lsj/Stfél launalið sama númer.",
                  {FormatArg(trimmed)}, 3049675, row.Code());
  }
  const String rsk201 = StrippedCode(row.RSK201Field()->GetAsString());
  if (!rsk201.empty()) {
    const String text = u"Launamiðareitur verður að vera tveggja stafa tala.";
    // Here the characters are tested only when the length is right: "1A" gives one message for A,
    // "1A2" gives just the one for its length.
    if (rsk201.size() != 2) {
      messages.Fail(text, 3041807, row.RSK201Field());
    } else {
      for (char16_t c : rsk201) {
        if (!IsDigit(c)) messages.Fail(text, 3041808, row.RSK201Field());
      }
    }
  }
  if (systemCode) {
    // A system code must already be stored under this number, so one whose number is not in the
    // table is refused. The look-up takes the code as entered, with its spaces.
    if (!company.PrPenLabPaymentCodeExists(code, false)) {
      messages.Fail(u"Launaliður er kerfisliður og breytingar eru ekki leyfðar.", 3041809,
                    row.Code());
    } else if (row.PaidBy()->GetAsInteger() !=
               tables::PrPenLabPaymentCodeTable(company).vqFieldByName(u"PaidBy")->GetAsInteger()) {
      // The stored row is the one the existence check positioned on.
      messages.Fail(u"Launaliður er kerfisliður og þá má ekki breyta um greitt af.", 3041810,
                    row.Code());
    }
  }
  // None of the checks above ends the method, so one attempt reports all that failed.
  messages.RaiseIfAny();
}

}  // namespace brennic
