/*
 * Adds eight calculated account and amount columns to a line table, keeps pointers to them and
 * fills them for the current row. CreateFields and Bind both walk kColumns, so a column is created
 * and found under one name. Bind has to run before Calculate, which dereferences the bound
 * pointers without a check. Calculate also changes the index and position of the accounts table it
 * is given.
 */
#include "tables/ap/invoice_line_account_columns.h"

#include <iterator>

#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/variant.h"

namespace brennic {
namespace {

constexpr double kSmallest = 0.0001;
constexpr int32_t kAccountsByNumber = 1;

const struct {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  const char16_t* label;
  int32_t id;
} kColumns[] = {
    {u"AccountName", ftString, 41, u"Heiti bókhaldslykils", 3021250},
    {u"AccountGroup", ftInteger, 4, u"Flokkur", 3021251},
    {u"AccountType", ftInteger, 4, u"Tegund", 3021252},
    {u"AccountSubGroup", ftInteger, 4, u"Undirflokkur", 3021253},
    {u"DebetAmount", ftFloat, 8, u"Debet", 3021254},
    {u"CreditAmount", ftFloat, 8, u"Kredit", 3021255},
    {u"IncomeAmount", ftFloat, 8, u"Tekjur", 3024921},
    {u"ExpenditureAmount", ftFloat, 8, u"Gjöld", 3024922},
};

}  // namespace

void TInvoiceLineAccountColumns::CreateFields(TvqTable& line) {
  for (const auto& c : kColumns) {
    line.AddLookupField(c.name, FormatCatalogMessage(c.label, {}, c.id), c.type, c.size, nullptr,
                        false, 0, 0);
  }
}

void TInvoiceLineAccountColumns::Bind(TvqTable& line) {
  // Paired with kColumns by index alone, so both lists must keep the same order and length.
  TvqField** slots[] = {&AccountName,  &AccountGroup, &AccountType,  &AccountSubGroup,
                        &DebetAmount,  &CreditAmount, &IncomeAmount, &ExpenditureAmount};
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    *slots[i] = line.vqFieldByName(kColumns[i].name, true);
  }
}

void TInvoiceLineAccountColumns::Calculate(TvqTable& line, TvqTable& accounts) {
  const double amount = line.vqFieldByName(u"Amount")->GetAsFloat();
  TvqField* const accountColumns[] = {AccountName,     AccountGroup, AccountType,
                                      AccountSubGroup, IncomeAmount, ExpenditureAmount};
  bool accountActive = false;
  // One active column is enough to pay for the account lookup; with none active the search is
  // skipped.
  for (TvqField* f : accountColumns) accountActive = accountActive || f->Active();
  if (accountActive) {
    accounts.SetIndexNumber(kAccountsByNumber);
    if (accounts.Findkey({line.vqFieldByName(u"Account")->GetAsVariant()})) {
      const int32_t subGroup = accounts.vqFieldByName(u"SubGroup")->GetAsInteger();
      AccountName->SetAsString(accounts.vqFieldByName(u"Name")->GetAsString());
      AccountGroup->SetAsInteger(accounts.vqFieldByName(u"Group")->GetAsInteger());
      AccountType->SetAsInteger(accounts.vqFieldByName(u"AccountType")->GetAsInteger());
      AccountSubGroup->SetAsInteger(subGroup);
      // Income is shown with its sign turned: -500 on sub-group 0 gives 500. Other sub-groups than
      // 0 and 1 write neither amount.
      if (subGroup == 0) IncomeAmount->SetAsFloat(-amount);
      if (subGroup == 1) ExpenditureAmount->SetAsFloat(amount);
    }
  }
  if (DebetAmount->Active() || CreditAmount->Active()) {
    // The two tests are complementary, so one side gets the amount and the other 0: 250 gives
    // debit 250, -250 gives credit 250.
    DebetAmount->SetAsFloat(amount > kSmallest ? amount : 0);
    CreditAmount->SetAsFloat(amount <= kSmallest ? -amount : 0);
  }
}

}  // namespace brennic
