// The repair that gives the company the system pay codes that payroll posting needs. Each code
// is posted on its own, without a transaction: codes posted before a failure stay, and a later
// run creates only those still missing.
#include <array>

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/row_locking.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int32_t kFinancialSectorTaxActive = 132;

struct SystemPayCode {
  const char16_t* code;
  const char16_t* description;
  bool onlyWithFinancialSectorTax;
};

// In the order they are created.
constexpr std::array<SystemPayCode, 9> kSystemPayCodes{{
    {u"901", u"Orlof", false},                            // holiday pay
    {u"902", u"Orlof lagt í banka", false},               // holiday pay paid into a bank
    {u"910", u"Staðgreiðsla skatta", false},              // withholding tax
    {u"911", u"Eftirágreiddir skattar", false},           // post-paid taxes
    {u"912", u"Meðlag", false},                           // child support
    {u"913", u"Tryggingagjald", false},                   // social-security tax
    {u"914", u"Útborguð laun", false},                    // net pay paid out
    {u"915", u"Útborgað reiknað endurgjald", false},      // owners' calculated remuneration
    {u"917", u"Fjársýsluskattur", true},                  // financial-sector tax
}};

}  // namespace

bool TvqDefaultDatabase::DetectAndRepairMissingPayrollSystemCodes() {
  const bool financialSectorTax = GetGeCtrlNumber(kFinancialSectorTaxActive) == 1;
  int32_t created = 0;
  for (const SystemPayCode& systemCode : kSystemPayCodes) {
    if (systemCode.onlyWithFinancialSectorTax && !financialSectorTax) continue;
    if (PrOtherPaymentCodeExists(systemCode.code)) continue;
    TvqTable& codes = tables::PrOtherPaymentCodeTable(*this);
    codes.Insert();
    try {
      codes.vqFieldByName(u"Code")->SetAsString(systemCode.code);
      codes.vqFieldByName(u"Description")->SetAsString(systemCode.description);
      codes.Post();
    } catch (...) {
      CancelQuietly(codes);  // the shared table object must not stay inserting
      throw;
    }
    ++created;
  }
  if (created == 0 || !PrPostedPayRunJournalTableIsEmpty(String())) return false;
  ShowInformation(FormatCatalogMessage(
      u"Stofnaðir voru %s kerfislaunaliðir %sÞú þarf að yfirfara upplýsingar í "
      u"\"Launauppsetning/Bókhaldstenging\" í flipanum \"Aðrir launaliðir\"",
      {FormatArg(IntToStr(created)), FormatArg(String(u"\n"))}, 3038835));
  return true;
}

}  // namespace brennic
