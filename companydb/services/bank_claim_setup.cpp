// The check that the bank-claim (collection) setup is complete before claims are made.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/address_checks.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

constexpr int32_t kCollectionBankString = 16641;
constexpr int32_t kClaimNumberSeries = 2;

// The argument fills the %s of the text: the bank in one message, a mere line break in the others.
[[noreturn]] void RaiseSetupMessage(const char16_t* text, const String& argument, int32_t id) {
  throw Exception(FormatCatalogMessage(text, {FormatArg(argument)}, id));
}

}  // namespace

// Returns quietly when the setup is complete, otherwise raises for the first gap met. The
// company's id number comes first, then the bank, its ledger kind and the claim series.
void TvqDefaultDatabase::CheckBSSControlRecord() {
  if (!IsValidIdNumber(ToAnsi(CurrentGeCompanyObject().SSNumber()->GetAsString()))) {
    throw Exception(FormatCatalogMessage(
        u"Kennitala fyrirtækis er röng.  Ekki verður unnt að útbúa innheimtukröfur.", {},
        3001300));
  }
  const String bank = GetGeCtrlString(kCollectionBankString);
  // False keeps the lookup from raising its own error, so the user gets the message that points to
  // the setup.
  if (!BankExists(bank, false)) {
    RaiseSetupMessage(u"Banki %s ekki til.  Sjá uppsetningu fyrir innheimtukerfi.", bank, 3001302);
  }
  if (BankLedgerKind(ToAnsi(bank)) == 0) {
    RaiseSetupMessage(u"Vantar að skilgreina banka.%sSjá uppsetningu fyrir innheimtukerfi.",
                      u"\n", 3001301);
  }
  // Zero counts as a series not yet set up.
  if (GetGeNumbers(kClaimNumberSeries) == 0) {
    RaiseSetupMessage(
        u"Þú þarft að fara í uppsetningu fyrir%sinnheimtukerfi og stilla af kröfunúmeraseríu.",
        u"\n", 3001303);
  }
}

}  // namespace brennic
