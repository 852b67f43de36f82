/*
 * Keeps the grants of a fund together with their long descriptions, which are stored as memos
 * under the row's RecordId and not in the row. Description fields start inactive; once one is
 * activated, the look-up step fills it from its memo and marks it unmodified, and a post writes
 * back just those edited since. Row and memos change in one transaction on post and delete.
 * Validation checks ledger and bank accounts in the database of the fund's booking company when
 * there is one, and collects failures before raising.
 */
#include "tables/or/grant_table.h"

#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kinds of the descriptions; stored memos depend on them (the unit count
// comes before the count, the reverse of the form's order).
struct GrantDescription {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  int32_t miscId;
};
// The position in this array is also the position in fDescriptions, so field and memo kind are
// paired by index. CountDesc is entry 1 and uses kind 303; UnitCountDesc is entry 2 and uses 302.
constexpr GrantDescription kGrantDescriptions[TTableORGrant::kDescriptionCount] = {
    {u"AmountDesc", u"Upphæð, nánari lýsing", 3043002, 301},
    {u"CountDesc", u"Fjöldi, nánari lýsing", 3043003, 303},
    {u"UnitCountDesc", u"Einingafjöldi, nánari lýsing", 3043004, 302},
    {u"LocationDesc", u"Staðsetning, nánari lýsing", 3043005, 304},
    {u"OrganizerDesc", u"Á vegum hvers, nánari lýsing", 3043006, 305},
    {u"PeriodDesc", u"Tímabil, nánari lýsing", 3043007, 306},
    {u"CommentDesc", u"Athugasemd, nánari lýsing", 3043008, 307},
    {u"Text1Desc", u"Ítartexti, nánari lýsing", 3043009, 308},
    {u"Text2Desc", u"Ítartexti 2, nánari lýsing", 3043010, 309},
    {u"PurposeDesc", u"Vegna, nánari lýsing", 3043011, 310},
    {u"ReferenceDesc", u"Tilvísun, nánari lýsing", 3043012, 311},
    {u"DescriptionDesc", u"Skýring, nánari lýsing", 3043013, 312},
};
constexpr int32_t kGrantDescriptionSize = 2001;
constexpr int32_t kGrantMemoPage = 0;
constexpr int32_t kGrantGroupSubView = 20;
// PERSISTENT: the restriction codes that switch the ratio and minimum on.
constexpr int32_t kGrantRestrictedByRatio = 1, kGrantRestrictedByRatioAndMin = 2;

// Amounts below this in magnitude count as zero.
bool GrantAmountIsZero(double amount) { return std::fabs(amount) < 0.0001; }

}  // namespace

TTableORGrant::TTableORGrant() : TBoundTable(u"COMPANY", IDTABLEORGRANT) {}

void TTableORGrant::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"FundName", String(), ftString, 61, nullptr, false, 0, 0);
  // DoCreateFields finds these fields by name, so both take the names from the same array.
  for (const GrantDescription& description : kGrantDescriptions) {
    AddLookupField(description.name,
                   FormatCatalogMessage(description.label, {}, description.labelId), ftString,
                   kGrantDescriptionSize, nullptr, false, 0, 0);
  }
}

void TTableORGrant::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORGrantObject& grant = *Obj();
  grant.Grant()->Viewid = IDTABLEORGRANT;
  grant.FundCode()->Viewid = IDTABLEDOFUNDS;
  for (TvqField* account : {grant.Account(), grant.PaidinadvanceAccount(), grant.CostAccount()}) {
    account->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  }
  grant.BankAccount()->Viewid = IDTABLEGLBANKACCOUNTS;
  grant.Dim1()->Viewid = IDTABLEGEDIMENSION1;
  grant.Dim2()->Viewid = IDTABLEGEDIMENSION2;
  grant.Group()->Viewid = IDTABLEGEGROUPS;
  grant.Group()->SubViewid = kGrantGroupSubView;
  fFundName = vqFieldByName(u"FundName", true);
  fFundName->SetDisplayLabel(FormatCatalogMessage(u"Nafn sjóðs", {}, 3027885));
  // The memos are read only for a user who shows them: the rows alone cost no memo reads.
  for (int i = 0; i < kDescriptionCount; ++i) {
    fDescriptions[i] = vqFieldByName(kGrantDescriptions[i].name, true);
    fDescriptions[i]->SetActive(false);
  }
  for (TvqField* travel :
       {grant.AllowsTravelCost(), grant.AmountPerUnitOfTravel(), grant.StaticTravelAmount()}) {
    travel->SetActive(true);
  }
  grant.NOT_USED2()->SetSystemState(SystemStateBit(sfsNOTVisible));
  HideField(grant.ApplicantType());
  grant.SickDayGrant()->SetDisplayLabel(FormatCatalogMessage(u"Endurgreiðsla", {}, 3051810));
}

// Copies the standard captions into the row itself, so a grant can carry its own wording. Only new
// rows get them; a caption changed on a stored grant is not reset here.
void TTableORGrant::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  ORGrantObject& grant = *Obj();
  const struct {
    TvqField* field;
    const char16_t* caption;
    int32_t id;
  } captions[] = {
      {grant.AmountLabel(), u"Upphæð", 3028928},
      {grant.CountLabel(), u"Fjöldi skipta", 3028653},
      {grant.UnitCountLabel(), u"Einingafjöldi", 3028094},
      {grant.LocationLabel(), u"Staðsetning", 3028095},
      {grant.OrganizerLabel(), u"Á vegum hvers", 3028096},
      {grant.PeriodLabel(), u"Tímabil", 3028097},
      {grant.CommentLabel(), u"Athugasemd", 3028098},
      {grant.Text1Label(), u"Ítartexti", 3028099},
      {grant.Text2Label(), u"Ítartexti 2", 3040411},
      {grant.PurposeLabel(), u"Vegna", 3028929},
      {grant.DescriptionLabel(), u"Skýring", 3038846},
  };
  for (const auto& caption : captions) {
    caption.field->SetAsString(FormatCatalogMessage(caption.caption, {}, caption.id));
  }
}

void TTableORGrant::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The fund's name is a look-up field as the descriptions are: the table has no other
  // calculated fields, so it is filled with them.
  if (fFundName != nullptr && fFundName->Active()) {
    fFundName->SetAsString(company.OrFundName(Obj()->FundCode()->GetAsString()));
  }
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  for (int i = 0; i < kDescriptionCount; ++i) {
    TvqField* description = fDescriptions[i];
    if (description == nullptr || !description->Active()) continue;
    description->SetAsString(
        company.GetGeMemo(TableID(), recordId, kGrantDescriptions[i].miscId, kGrantMemoPage));
    // Without this reset InternalPost would take the loaded text for an edit and write each shown
    // memo again.
    description->SetModified(false);
  }
}

void TTableORGrant::InternalPost() {
  // The write reads the row back into the buffer: the edited texts are taken before it.
  std::array<bool, kDescriptionCount> changed{};
  std::array<String, kDescriptionCount> texts;
  for (int i = 0; i < kDescriptionCount; ++i) {
    // A description that was not edited keeps changed false, so its memo is left alone and its
    // blank entry in texts is not mistaken for an emptied text, which would delete the memo.
    changed[i] = fDescriptions[i] != nullptr && fDescriptions[i]->Modified();
    if (changed[i]) texts[i] = fDescriptions[i]->GetAsString();
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The row and its memos stand or fall together: a failing memo write also undoes the row.
  RunInTransaction(*Database(), [&] {
    TBoundTable::InternalPost();
    // Read after the write, so the memos of a new grant go under the id its row was stored with.
    const int32_t recordId = Obj()->RecordId()->GetAsInteger();
    for (int i = 0; i < kDescriptionCount; ++i) {
      if (!changed[i]) continue;
      // An empty text deletes the memo.
      company.InsertUpdateGeMemo(TableID(), recordId, kGrantDescriptions[i].miscId,
                                 kGrantMemoPage, texts[i], 1, Database());
    }
  });
}

void TTableORGrant::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // Comes before the row's delete, because the memos are found by the RecordId of the current
    // row.
    company.DeleteGeMemo(TableID(), Obj()->RecordId()->GetAsInteger(), Database(), -1, -1);
    TBoundTable::InternalDelete();
  });
}

// The checks run on after a failure, so one pass can collect several messages, and RaiseIfAny
// raises them at the end. Emptiness is tested before existence, so an empty key does not fail
// twice.
void TTableORGrant::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORGrantObject& grant = *Obj();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const auto label = [](TvqField* field) { return field->DisplayLabel(); };
  const auto text = [](TvqField* field) { return field->GetText(true); };
  // Existence of fund and grant is tested on insert only: a stored grant would find itself and
  // fail as a duplicate, and one whose fund has since gone can still be edited.
  const bool inserting = State() == dsInsert;

  const String fundCode = grant.FundCode()->GetAsString();
  if (fundCode.empty()) {
    messages.Fail(u"\"%s\" má ekki vera tómt.", {label(grant.FundCode())}, 3022779,
                  grant.FundCode());
  } else if (inserting && !company.DoFundExists(fundCode, false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.", {label(grant.FundCode()), text(grant.FundCode())},
                  3022780, grant.FundCode());
  }
  // The accounts belong to the fund's booking company; its database goes on every path.
  const String bookingCompany = company.ORFundCompany(fundCode);
  std::unique_ptr<TvqDefaultDatabase> booking;
  // A fund with no booking company, or with one that does not exist, has its accounts checked in
  // this company.
  if (!bookingCompany.empty() && company.CompanyExists(bookingCompany, false)) {
    booking = company.OtherCompanyDatabase(bookingCompany);
  }
  // Refers into booking when that is set, so booking must stay in scope until the bank account
  // check, the last use of accounts.
  TvqDefaultDatabase& accounts = booking ? *booking : company;

  const String grantCode = grant.Grant()->GetAsString();
  if (grantCode.empty()) {
    messages.Fail(u"\"%s\" má ekki vera tómt.", {label(grant.Grant())}, 3022781, grant.Grant());
  } else if (inserting && company.ORGrantExists(fundCode, grantCode, false)) {
    messages.Fail(u"\"%s\" \"%s\" er þegar til í sjóðnum \"%s\".",
                  {label(grant.Grant()), text(grant.Grant()), text(grant.FundCode())}, 3022782,
                  grant.Grant());
  }
  for (TvqField* account : {grant.Account(), grant.PaidinadvanceAccount(), grant.CostAccount()}) {
    const String number = account->GetAsString();
    if (number.empty()) continue;
    // AccountExists has to come first: the type is then read without naming an account, from the
    // row the account table stands on. A type other than 0 is refused.
    if (!accounts.AccountExists(number, false)) {
      messages.Fail(u"\"%s\" \"%s\" er ekki til.", {label(account), text(account)}, 3022783,
                    account);
    } else if (tables::GLAccountTable(accounts).vqFieldByName(u"AccountType")->GetAsInteger() !=
               0) {
      messages.Fail(u"\"%s\" \"%s\" er ekki bókunarlykill.", {label(account), text(account)},
                    3022784, account);
    }
  }
  // Held as text but looked up by number; text that is not a number becomes 0 and is looked up as
  // account 0.
  TvqField* bank = grant.BankAccount();
  if (!bank->GetAsString().empty() &&
      !accounts.GLBankaccountExits(StrToIntDef(bank->GetAsString(), 0), false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.", {label(bank), text(bank)}, 3022785, bank);
  }
  if (!grant.Dim1()->GetAsString().empty() &&
      !company.Dim1Exists(grant.Dim1()->GetAsString(), false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.", {label(grant.Dim1()), text(grant.Dim1())},
                  3022786, grant.Dim1());
  }
  if (!grant.Dim2()->GetAsString().empty() &&
      !company.Dim2Exists(grant.Dim2()->GetAsString(), false)) {
    messages.Fail(u"\"%s\" \"%s\" er ekki til.", {label(grant.Dim2()), text(grant.Dim2())},
                  3022787, grant.Dim2());
  }
  // Other restriction codes skip both limits, so values left in the ratio and minimum fields do
  // not fail the grant.
  const int32_t restriction = grant.GrantAmountRestrictions()->GetAsInteger();
  if (restriction == kGrantRestrictedByRatio || restriction == kGrantRestrictedByRatioAndMin) {
    TvqField* ratio = grant.GrantAmountRestrictionRatio();
    const double percent = ratio->GetAsFloat();
    // Tested before the sign, so a tiny ratio such as -0.00005 is reported as zero and not as
    // negative. 0.5 and 100 pass, 100.5 fails.
    if (GrantAmountIsZero(percent)) {
      messages.Fail(u"%s má ekki vera 0.", {label(ratio)}, 3038178, ratio);
    } else if (percent < 0) {
      messages.Fail(u"%s má ekki vera minna en 0.", {label(ratio)}, 3038179, ratio);
    } else if (percent > 100) {
      messages.Fail(u"%s má ekki vera stærra en 100.", {label(ratio)}, 3038180, ratio);
    }
    TvqField* minimum = grant.GrantAmountRestrictionMin();
    if (minimum->GetAsFloat() < 0) {
      messages.Fail(u"%s má ekki vera minna en 0.", {label(minimum)}, 3038181, minimum);
    }
  }
  const double maximum = grant.GrantMaxAmount()->GetAsFloat();
  const double constant = grant.ConstantAmount()->GetAsFloat();
  if (maximum < 0) {
    messages.Fail(u"%s má ekki vera minna en 0.", {label(grant.GrantMaxAmount())}, 3038182,
                  grant.GrantMaxAmount());
  }
  // Zero in either amount switches this comparison off. With a maximum of 50000, a constant of
  // 60000 fails and 50000 passes; with a maximum of 0, 60000 passes.
  if (!GrantAmountIsZero(maximum) && !GrantAmountIsZero(constant) && maximum < constant) {
    messages.Fail(u"Föst upphæð styrks má ekki vera hærri en hámarksupphæð styrks", 3038183,
                  grant.ConstantAmount());
  }
  if (grant.SortIndex()->GetAsInteger() < 0) {
    messages.Fail(u"%s má ekki vera minna en 0.", {label(grant.SortIndex())}, 3038184,
                  grant.SortIndex());
  }
  messages.RaiseIfAny();
}

bool TTableORGrant::CanDelete(String& errorText) {
  return DefaultDatabase(*this).ORGrant_CanDelete(Obj()->FundCode()->GetAsString(),
                                                  Obj()->Grant()->GetAsString(), errorText);
}

// Reads the fields Purpose1 to Purpose8; an index outside 1 to 8 gives an empty string and no
// field lookup.
String TTableORGrant::GetPurpose(int index) const {
  return index >= 1 && index <= 8 ? vqFieldByName(u"Purpose" + IntToStr(index))->GetAsString()
                                  : String();
}

// The highest filled slot, not the number of filled ones: with just Purpose1 and Purpose3 set it
// returns 3, and GetPurpose(2) is empty. A loop up to this count must expect gaps.
int TTableORGrant::PurposeCount() const {
  for (int index = 8; index >= 1; --index) {
    if (!GetPurpose(index).empty()) return index;
  }
  return 0;
}

// Compares pointers, so it takes the field object itself: the CountDesc field gives 303. Null is
// ruled out because it would match an entry not created yet; 0 means the field is not a
// description.
int32_t TTableORGrant::DescMiscId(const TvqField* field) const {
  for (int i = 0; i < kDescriptionCount; ++i) {
    if (field != nullptr && field == fDescriptions[i]) return kGrantDescriptions[i].miscId;
  }
  return 0;
}

// Matches the array's names exactly; callers must handle null for any other name.
TvqField* TTableORGrant::DescriptionByName(const String& name) const {
  for (int i = 0; i < kDescriptionCount; ++i) {
    if (name == kGrantDescriptions[i].name) return fDescriptions[i];
  }
  return nullptr;
}

}  // namespace brennic
