/*
 * Keeps the funds of membership companies in memory, together with their calculation rules, and
 * works out the wages and percentages that paid amounts imply. InitFunds picks the database and
 * the fund codes, AddFund registers the company and avoids loading a fund twice, and ReadFund
 * builds the fund with its rules. The getters only search what is loaded and return null
 * otherwise, so loading comes first. SetFundAmount then stores an amount on a fund, and the
 * calculations read it from there. While InitFunds runs, fFundDatabase tells AddFund which
 * database to read.
 */
#include "tables/or/fund_controller.h"

#include "companydb/default_database.h"
#include "companydb/membership/membership_number_list.h"
#include "db/database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/companies/company_tables.h"
#include "tables/or/fund_info_list.h"
#include "tables/or/fund_table.h"
#include "tables/or/journal_rule_tables.h"
#include "tables/or/or_exception.h"
#include "vocabulary/fund_codes.h"

namespace brennic {
namespace {

// PERSISTENT: the fund settings' slot codes (control strings 24704 + 2(k-1)), the indexes read.
constexpr int32_t kControllerFirstSlotFund = 24704;
constexpr int32_t kControllerFundSlots = 10;
// A fund table with fewer rows than this is small enough to load by the fund settings' slots.
constexpr int32_t kControllerSmallFundTable = 11;
constexpr int32_t kCompaniesByNumber = 1, kCompaniesByLabourUnion = 4;
constexpr int32_t kControllerFundsByCode = 1, kCalcRulesByCompanyAndFund = 4;
// Stands in for the company number when funds are loaded without a membership company. AddFund
// registers a company object under it, GetMembershipCompany maps an empty code to it, and ReadFund
// uses it as the company part of the rule key.
constexpr char16_t kNoMembershipCompany[] = u"_";

Variant ControllerText(const String& text) { return Variant::Str(text); }

bool SameCompanyId(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

String UnknownMembershipCompany(const String& code, int32_t messageId) {
  return FormatCatalogMessage(u"Aðildarfélag með auðkennið \"%s\" er ekki til", {code}, messageId);
}

// Keeps the first character only, or 0 when the type has no letter. Funds without a letter
// therefore all carry 0, and a search for letter 0 finds the first of them.
char16_t FundLetterOf(int32_t salType) {
  String letter;
  FundTypeLetter(salType, letter);
  return letter.empty() ? char16_t{0} : letter[0];
}

// The company database named by id, or null when it does not exist or leaves the company folder.
std::unique_ptr<TvqDefaultDatabase> MainCompanyDatabase(TvqDefaultDatabase& thread,
                                                        const String& id) {
  // The form of the id is tested first, so an id that is not valid is never looked up or opened.
  // The caller owns the returned database and has to keep it alive while reading from it.
  if (!TvqDatabase::ValidCompanyId(id) || !thread.CompanyExists(id, false)) return nullptr;
  return thread.OtherCompanyDatabase(id);
}

}  // namespace

// --- ORFundObj ---

void ORFundObj::AddCalcRule(std::unique_ptr<ORJournalCalcRulesObj> rule) {
  fRules.push_back(std::move(rule));
}

// The first rule for the customer wins and the fund's own percentage is the fallback. With a fund
// at 1 and a rule of 0.75 for customer "100", the result is 0.75 for " 100 " and 1 for customer
// "200". Both sides are trimmed, so padded numbers match.
double ORFundObj::GetRealPercent(const String& customer) const {
  for (const auto& rule : fRules) {
    if (Trim(rule->Customer) == Trim(customer)) return rule->Percent;
  }
  return FundPercent;
}

// Chooses the rule just as GetRealPercent does, so both values come from the same rule. A matching
// rule counts even when its value is 0; the fund's own condition is used only when no rule
// matches.
double ORFundObj::GetCalculateCondition(const String& customer) const {
  for (const auto& rule : fRules) {
    if (Trim(rule->Customer) == Trim(customer)) return rule->CalculateCondition;
  }
  return CalculateCondition;
}

// --- MembershipCompanyObj ---

ORFundObj* MembershipCompanyObj::GetFund(const String& fundCode) const {
  for (const auto& fund : fFunds) {
    if (fund->FundCode == fundCode) return fund.get();
  }
  return nullptr;
}

// Several funds can share a letter; this gives the one loaded first. TORFundController::GetFunds
// returns them all.
ORFundObj* MembershipCompanyObj::GetFund(char16_t letter) const {
  for (const auto& fund : fFunds) {
    if (fund->Letter == letter) return fund.get();
  }
  return nullptr;
}

ORFundObj* MembershipCompanyObj::GetFundOfType(int32_t salType) const {
  for (const auto& fund : fFunds) {
    if (fund->XMLFundID == salType) return fund.get();
  }
  return nullptr;
}

// Does not look for duplicates; TORFundController::AddFund does that before it reads the fund. The
// reference stays valid as more funds are added, because the list holds pointers and the fund
// itself does not move.
ORFundObj& MembershipCompanyObj::AddFund(std::unique_ptr<ORFundObj> fund) {
  fFunds.push_back(std::move(fund));
  return *fFunds.back();
}

// --- TORFundController ---

TORFundController::TORFundController(TvqDefaultDatabase& threadDatabase)
    : fThreadDatabase(threadDatabase),
      fTableMembershipCompany(threadDatabase.Factory<TTableMembershipCompany>()) {}

TORFundController::~TORFundController() = default;

void TORFundController::InitFunds(const String& membershipCompany, bool loadAllFunds) {
  // A company that is already loaded is left as it is, even if loadAllFunds now asks for more than
  // the first call did. An empty code always goes on, and AddFund then returns the funds that are
  // already there.
  if (!membershipCompany.empty() && MembershipCompanyExists(membershipCompany)) return;
  TvqDefaultDatabase* fundDatabase = fFundDatabase != nullptr ? fFundDatabase : &fThreadDatabase;
  std::unique_ptr<TvqDefaultDatabase> mainCompany;
  if (!membershipCompany.empty()) {
    fTableMembershipCompany->SetIndexNumber(kCompaniesByNumber);
    // An unknown membership company is an error here, while a main company that cannot be opened
    // ends the call quietly with nothing loaded.
    if (!fTableMembershipCompany->Findkey({ControllerText(membershipCompany)})) {
      throw Exception(UnknownMembershipCompany(membershipCompany, 3023711));
    }
    const String mainId = fTableMembershipCompany->Obj()->MainCompanyId()->GetAsString();
    // A membership company can keep its funds in another company's database. That one is opened
    // only when it is not the database already in use.
    if (!mainId.empty() && !SameCompanyId(mainId, fundDatabase->Company())) {
      mainCompany = MainCompanyDatabase(fThreadDatabase, mainId);
      if (mainCompany == nullptr) return;
      fundDatabase = mainCompany.get();
    }
  }
  // AddFund reads fFundDatabase, so pointing it at the main company here saves opening that
  // database again for each fund. It has to be put back on both ways out, because mainCompany is
  // destroyed when this method returns and the pointer would otherwise dangle.
  TvqDefaultDatabase* const earlier = fFundDatabase;
  fFundDatabase = fundDatabase;
  try {
    LoadFundsFrom(*fundDatabase, membershipCompany, loadAllFunds);
  } catch (...) {
    fFundDatabase = earlier;
    throw;
  }
  fFundDatabase = earlier;
}

void TORFundController::LoadFundsFrom(TvqDefaultDatabase& fundDatabase,
                                      const String& membershipCompany, bool loadAllFunds) {
  const std::unique_ptr<TTableOrFund> funds = fundDatabase.Factory<TTableOrFund>();
  funds->SetIndexNumber(kControllerFundsByCode);
  std::vector<std::pair<String, int32_t>> codes;
  // Fewer than 11 rows means at most 10, as many as there are slots. Larger tables, and calls that
  // ask for all funds, walk the whole table instead.
  if (!loadAllFunds && funds->GetRecordCount() < kControllerSmallFundTable) {
    for (int32_t slot = 1; slot <= kControllerFundSlots; ++slot) {
      // Slot 1 reads setting 24704, slot 2 reads 24706 and slot 10 reads 24722.
      codes.emplace_back(fundDatabase.GetGeCtrlString(kControllerFirstSlotFund + 2 * (slot - 1)),
                         slot);
    }
  } else {
    for (funds->First(); !funds->Eof(); funds->Next()) {
      // A slot of -1 marks a fund that was found by walking the table and not through a slot.
      codes.emplace_back(funds->Obj()->FundCode()->GetAsString(), -1);
    }
  }
  for (const auto& [code, slot] : codes) {
    // Slots can be empty or name a fund that is not in the table; both are passed over without an
    // error. Findkey also puts the table on the row whose membership list is read next.
    if (code.empty() || !funds->Findkey({ControllerText(code)})) continue;
    // Whole items of the list, so that the code "2" is not served by the list "12".
    if (!MembershipListServes(funds->Obj()->MembershipNumber()->GetAsString(), membershipCompany)) {
      continue;
    }
    // A fund that is already loaded is returned as it is and only gets the new slot: a code in
    // both slots 3 and 5 gives one fund with SlotIndex 5.
    AddFund(code, membershipCompany).SlotIndex = slot;
  }
}

// Translates the labour union number to the company's code and leaves the rest to the other
// overload. An unknown number loads nothing and raises nothing, unlike an unknown code there.
void TORFundController::InitFunds(int32_t membershipCompanyNumber, bool loadAllFunds) {
  if (MembershipCompanyExists(membershipCompanyNumber)) return;
  fTableMembershipCompany->SetIndexNumber(kCompaniesByLabourUnion);
  if (!fTableMembershipCompany->Findkey({Variant::Integer(membershipCompanyNumber)})) return;
  InitFunds(fTableMembershipCompany->Obj()->Number()->GetAsString(), loadAllFunds);
}

// An empty code is not mapped to "_" here as it is in GetMembershipCompany; InitFunds tests for
// empty before it asks.
bool TORFundController::MembershipCompanyExists(const String& membershipCompany) const {
  for (const auto& company : fMembershipCompanies) {
    if (CompareTextIcelandic(company->Number, membershipCompany) == 0) return true;
  }
  return false;
}

bool TORFundController::MembershipCompanyExists(int32_t membershipCompanyNumber) const {
  return GetMembershipCompany(membershipCompanyNumber) != nullptr;
}

MembershipCompanyObj* TORFundController::GetMembershipCompany(
    const String& membershipCompany) const {
  const String code = membershipCompany.empty() ? String(kNoMembershipCompany) : membershipCompany;
  for (const auto& company : fMembershipCompanies) {
    if (CompareTextIcelandic(company->Number, code) == 0) return company.get();
  }
  return nullptr;
}

MembershipCompanyObj* TORFundController::GetMembershipCompany(
    int32_t membershipCompanyNumber) const {
  for (const auto& company : fMembershipCompanies) {
    if (company->LaborUnionNumber == membershipCompanyNumber) return company.get();
  }
  return nullptr;
}

bool TORFundController::FundExists(const String& fundCode, const String& membershipCompany) const {
  return GetFund(fundCode, membershipCompany) != nullptr;
}

// Null means that either the company or the fund is not loaded. Nothing is read from the database
// to find out.
ORFundObj* TORFundController::GetFund(const String& fundCode,
                                      const String& membershipCompany) const {
  const MembershipCompanyObj* company = GetMembershipCompany(membershipCompany);
  return company != nullptr ? company->GetFund(fundCode) : nullptr;
}

bool TORFundController::FundExists(char16_t letter, int32_t membershipCompanyNumber) const {
  return GetFund(letter, membershipCompanyNumber) != nullptr;
}

ORFundObj* TORFundController::GetFund(char16_t letter, int32_t membershipCompanyNumber) const {
  const MembershipCompanyObj* company = GetMembershipCompany(membershipCompanyNumber);
  return company != nullptr ? company->GetFund(letter) : nullptr;
}

bool TORFundController::FundExistsOfType(int32_t salType, int32_t membershipCompanyNumber) const {
  const MembershipCompanyObj* company = GetMembershipCompany(membershipCompanyNumber);
  return company != nullptr && company->GetFundOfType(salType) != nullptr;
}

ORFundObj* TORFundController::GetFundOfType(int32_t salType,
                                            const String& membershipCompany) const {
  const MembershipCompanyObj* company = GetMembershipCompany(membershipCompany);
  return company != nullptr ? company->GetFundOfType(salType) : nullptr;
}

// Only the first character of letter counts. An empty text or a company that is not loaded gives
// an empty list, and the pointers remain owned by the company.
std::vector<ORFundObj*> TORFundController::GetFunds(const String& letter,
                                                    int32_t membershipCompanyNumber) const {
  std::vector<ORFundObj*> funds;
  const MembershipCompanyObj* company = GetMembershipCompany(membershipCompanyNumber);
  if (letter.empty() || company == nullptr) return funds;
  for (const auto& fund : company->Funds()) {
    if (fund->Letter == letter[0]) funds.push_back(fund.get());
  }
  return funds;
}

// The table has to stand on the wanted row already; AddFund searches for it just before the call.
MembershipCompanyObj& TORFundController::CompanyFromRow() {
  auto company = std::make_unique<MembershipCompanyObj>();
  // The fields read here only: the web flag and state number are not typed alike in every data
  // version.
  const MembershipCompanyObject& row = *fTableMembershipCompany->Obj();
  company->RecordId = row.RecordId()->GetAsInteger();
  company->Number = row.Number()->GetAsString();
  company->Description = row.Description()->GetAsString();
  company->MainCompanyId = row.MainCompanyId()->GetAsString();
  company->LaborUnionNumber = row.LaborUnionNumber()->GetAsInteger();
  fMembershipCompanies.push_back(std::move(company));
  return *fMembershipCompanies.back();
}

ORFundObj& TORFundController::AddFund(const String& fundCode, const String& membershipCompany) {
  // Looked up first, so that a company gets one object however many funds are added to it.
  MembershipCompanyObj* company = GetMembershipCompany(membershipCompany);
  const String code = membershipCompany.empty() ? String(kNoMembershipCompany) : membershipCompany;
  if (company == nullptr) {
    if (!membershipCompany.empty()) {
      fTableMembershipCompany->SetIndexNumber(kCompaniesByNumber);
      if (!fTableMembershipCompany->Findkey({ControllerText(membershipCompany)})) {
        throw Exception(UnknownMembershipCompany(membershipCompany, 3023713));
      }
      company = &CompanyFromRow();
    } else {
      auto none = std::make_unique<MembershipCompanyObj>();
      none->Number = kNoMembershipCompany;
      fMembershipCompanies.push_back(std::move(none));
      company = fMembershipCompanies.back().get();
    }
  }
  // Returning here leaves the amount and rules of a loaded fund untouched and opens no database.
  if (ORFundObj* loaded = company->GetFund(fundCode)) return *loaded;

  TvqDefaultDatabase* fundDatabase = fFundDatabase != nullptr ? fFundDatabase : &fThreadDatabase;
  // Declared outside the try block because the handler still uses fundDatabase, which may point to
  // this database. Inside the block it would be destroyed before the handler runs.
  std::unique_ptr<TvqDefaultDatabase> mainCompany;
  try {
    const String mainId = company->MainCompanyId;
    // After InitFunds has chosen the main company's database the ids agree and nothing is opened.
    // A direct call to AddFund has no such preparation and opens it here.
    if (!membershipCompany.empty() && !mainId.empty() &&
        !SameCompanyId(mainId, fundDatabase->Company())) {
      mainCompany = MainCompanyDatabase(fThreadDatabase, mainId);
      // InitFunds passes quietly over a missing main company, but a caller asking for one
      // particular fund gets an exception.
      if (mainCompany == nullptr) {
        throw Exception(FormatCatalogMessage(
            u"Fyrirtæki með auðkennið \"%s\", tengt við aðildarfélagið %s er ekki til",
            {mainId, code}, 3023714));
      }
      fundDatabase = mainCompany.get();
    }
    return ReadFund(*fundDatabase, *company, code, fundCode);
  } catch (const Exception& error) {
    // Failures while opening or reading the fund come out as EORException with the original
    // message inside. The unknown membership company above is thrown before the try block and
    // keeps its plain Exception type.
    throw EORException(fundDatabase, FormatCatalogMessage(u"Mistókst að sækja gögn \"%s\"",
                                                          {error.Message()}, 3023716));
  }
}

// Here code is the membership company's code or "_", never empty, and company is the object the
// finished fund is added to.
ORFundObj& TORFundController::ReadFund(TvqDefaultDatabase& fundDatabase,
                                       MembershipCompanyObj& company, const String& code,
                                       const String& fundCode) {
  const std::unique_ptr<TTableOrFund> funds = fundDatabase.Factory<TTableOrFund>();
  const std::unique_ptr<TTableORJournalCalcRules> rules =
      fundDatabase.Factory<TTableORJournalCalcRules>();
  funds->SetIndexNumber(kControllerFundsByCode);
  rules->SetIndexNumber(kCalcRulesByCompanyAndFund);
  if (!funds->Findkey({ControllerText(fundCode)})) {
    throw Exception(
        FormatCatalogMessage(u"Sjóður með auðkenni \"%s\" er ekki til í fyrirtækinu \"%s\"",
                             {fundCode, fundDatabase.Company()}, 3023715));
  }
  auto fund = std::make_unique<ORFundObj>();
  // The fields the calculations and the export read; the rest of the row is not typed alike in
  // every data version.
  const DoFundObject& row = *funds->Obj();
  fund->RecordId = row.RecordId()->GetAsInteger();
  fund->FundCode = row.FundCode()->GetAsString();
  fund->Name = row.Name()->GetAsString();
  fund->XMLFundID = row.XMLFundID()->GetAsInteger();
  fund->MembershipNumber = row.MembershipNumber()->GetAsString();
  fund->FundPercent = row.FundPercent()->GetAsFloat();
  fund->CalculateCondition = row.CalculateCondition()->GetAsInteger();
  fund->CalculateOtherFromThisFund = row.CalculateOtherFromThisFund()->GetAsBoolean();
  fund->LoadedFor = code;
  fund->LoadedForNumber = company.LaborUnionNumber;
  fund->Letter = FundLetterOf(fund->XMLFundID);
  // The lower and upper bounds are the same, so the loop meets only the rules of this company and
  // fund. Funds loaded without a company take the rules stored under "_".
  rules->SetRange({ControllerText(code), ControllerText(fundCode)},
                  {ControllerText(code), ControllerText(fundCode)});
  for (rules->First(); !rules->Eof(); rules->Next()) {
    auto rule = std::make_unique<ORJournalCalcRulesObj>();
    rules->AssignFields(*rule);
    fund->AddCalcRule(std::move(rule));
  }
  // Added only once whole, so that a failed read leaves no fund without its rules behind.
  return company.AddFund(std::move(fund));
}

// An unknown number throws here, while InitFunds with an unknown number just returns.
ORFundObj& TORFundController::AddFund(const String& fundCode, int32_t membershipCompanyNumber) {
  fTableMembershipCompany->SetIndexNumber(kCompaniesByLabourUnion);
  if (!fTableMembershipCompany->Findkey({Variant::Integer(membershipCompanyNumber)})) {
    throw Exception(FormatCatalogMessage(u"Aðildarfélag með númerið %s er ekki til",
                                         {IntToStr(membershipCompanyNumber)}, 3028464));
  }
  return AddFund(fundCode, fTableMembershipCompany->Obj()->Number()->GetAsString());
}

void TORFundController::SetFundAmount(const String& fundCode, const String& membershipCompany,
                                      double amount) {
  // Replaces the amount and does not add to it. An amount for a fund that is not loaded is dropped
  // without notice.
  if (ORFundObj* fund = GetFund(fundCode, membershipCompany)) fund->EmployeeFundAmount = amount;
}

void TORFundController::SetFundAmount(char16_t letter, int32_t membershipCompanyNumber,
                                      double amount) {
  // Where several funds share the letter, only the first one loaded receives the amount.
  if (ORFundObj* fund = GetFund(letter, membershipCompanyNumber)) {
    fund->EmployeeFundAmount = amount;
  }
}

// Amounts stay on the funds until they are overwritten, so they need clearing before the next set
// of amounts; otherwise a fund that gets no new amount would still count with its old one.
void TORFundController::ClearFundAmounts(const String& membershipCompany) {
  const MembershipCompanyObj* company = GetMembershipCompany(membershipCompany);
  if (company == nullptr) return;
  for (const auto& fund : company->Funds()) fund->EmployeeFundAmount = 0;
}

// Finds the fund whose amount reveals the wages. A fund with no percentage or with condition 0 has
// no base. Otherwise the first fund flagged CalculateOtherFromThisFund with the same condition is
// taken, and failing that a dues fund with the same condition. The result can be the fund itself.
const ORFundObj* TORFundController::CalculationBase(const String& fundCode,
                                                    const String& membershipCompany) const {
  const ORFundObj* fund = GetFund(fundCode, membershipCompany);
  if (fund == nullptr || IsZeroAmount(fund->FundPercent) || fund->CalculateCondition == 0) {
    return nullptr;
  }
  // Dereferenced without a test because GetFund could not have found the fund without its company.
  const MembershipCompanyObj& company = *GetMembershipCompany(membershipCompany);
  for (const auto& other : company.Funds()) {
    if (other->CalculateOtherFromThisFund &&
        other->CalculateCondition == fund->CalculateCondition) {
      return other.get();
    }
  }
  // The loop runs to the end on purpose of its result: with two matching dues funds the one loaded
  // last is returned, whereas the flagged search above stops at the first.
  const ORFundObj* lastDues = nullptr;
  for (const auto& other : company.Funds()) {
    if (other->XMLFundID == fund_types::kDues &&
        other->CalculateCondition == fund->CalculateCondition) {
      lastDues = other.get();
    }
  }
  return lastDues;
}

double TORFundController::GetFundCalculatedTotalAmount(const String& fundCode,
                                                       const String& membershipCompany,
                                                       double /*paidAmount*/) const {
  const ORFundObj* base = CalculationBase(fundCode, membershipCompany);
  // CalculationBase tested the percentage of the fund asked about, but the base may be another
  // fund, so its own percentage is tested before dividing by it.
  if (base == nullptr || IsZeroAmount(base->FundPercent)) return 0;
  // Works back from the amount to the wages: 5000 paid to a base fund of 1 percent gives 5000 *
  // 100 / 1 = 500000. The fund's own percentage is used, not a customer's rule.
  return RoundToDecimals(static_cast<int16_t>(fThreadDatabase.CompanyDecimals()),
                         base->EmployeeFundAmount * 100 / base->FundPercent);
}

double TORFundController::GetFundCalculatedPercent(const String& fundCode,
                                                   const String& membershipCompany,
                                                   double paidAmount) const {
  // The wages come from the amount stored on the base fund, so SetFundAmount has to have run for
  // that fund; with an amount of 0 the result is 0.
  const double wageBase = GetFundCalculatedTotalAmount(fundCode, membershipCompany, 0);
  if (IsZeroAmount(wageBase)) return 0;
  // With wages of 500000, a paid amount of 1250 gives 1250 * 100 / 500000 = 0.25 percent.
  return RoundToDecimals(2, paidAmount * 100 / wageBase);
}

double TORFundController::GetFundCalculatedTotalAmount(char16_t /*letter*/,
                                                       int32_t /*membershipCompanyNumber*/,
                                                       double /*paidAmount*/) const {
  return 0;
}

double TORFundController::GetFundCalculatedPercent(char16_t /*letter*/,
                                                   int32_t /*membershipCompanyNumber*/,
                                                   double /*paidAmount*/) const {
  return 0;
}

}  // namespace brennic
