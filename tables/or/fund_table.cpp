/*
 * Defines the company's fund table: how its fields are set up, what is cleared before a fund is
 * stored, which entries are refused and when a fund may be deleted. A fund is booked either in its
 * own company or, when FundvqCompany is filled, in that other company, and both InternalPost and
 * the checks follow this split. Validate gathers its failures in one message object, hands that
 * object and the field to focus on to ValidateCustomerList and ValidateBookingCompany, and raises
 * once at the end. Lookups go through the default company database, which also reads the accounts
 * and departments of the booking company.
 */
#include "tables/or/fund_table.h"

#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/selection_texts.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "tables/do/do_transaction_table.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the program version that last upgraded the data; files of 440 or older lack the
// newest fund fields.
constexpr int32_t kFundDataVersion = 28672;
constexpr int32_t kFundOldestFullLayout = 440;
// PERSISTENT: the member groups, the company's parent group of fund subgroups and the customer
// group of the customer-line groups.
constexpr int32_t kFundMemberGroupType = 11;
constexpr int32_t kFundCustomerGroupType = 1;
// This and the next constant are keys of company settings. The code of the parent group is read
// from the setting at the time of the check, so it can differ between companies.
constexpr int32_t kFundSubGroupParent = 24762;
constexpr int32_t kFundCustomerLineParent = 24767;
constexpr int32_t kFundTransactionsByFund = 3;

// Ties a field name to the view its values are picked from. DoCreateFields copies each row onto
// the field of that name, so a new lookup needs only a new row in the table below.
struct FundLookupView {
  const char16_t* field;
  int32_t view;
  int32_t subView;
};
// PERSISTENT: the tables the fields' values are picked from.
constexpr FundLookupView kFundLookupViews[] = {
    {u"FundCode", IDTABLEDOFUNDS, 0},
    {u"ParentFundCode", IDTABLEDOFUNDS, 0},
    {u"FundGroup", IDTABLEDOFUNDGROUPS, 0},
    {u"GLIncomeAccount", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"GLContraAccount", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"IncomeAccvqCompany", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"TaxAccountvqCompany", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"TempBookingAccount", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"HeadCompanyServiceAccount", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"UnpaidAccountvqCompany", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"UnpaidAccountToFund", IDTABLEGLCHARTOFACCOUNTS, 0},
    {u"GLBankAccount", IDTABLEGLBANKACCOUNTS, 0},
    {u"GLBankAccountIncoming", IDTABLEGLBANKACCOUNTS, 0},
    {u"BankAccvqCompany", IDTABLEGLBANKACCOUNTS, 0},
    {u"BankAccIncomingvqCompany", IDTABLEGLBANKACCOUNTS, 0},
    {u"FundvqCompany", IDTABLECOMPANY, 0},
    {u"DimvqCompany", IDTABLEGEDIMENSION1, 0},
    {u"Dim1", IDTABLEGEDIMENSION1, 0},
    {u"Dim2", IDTABLEGEDIMENSION2, 0},
    {u"SubGroup", IDTABLEORGROUPLINE, 0},
    {u"MembersGroupLine", IDTABLEORGROUPLINE, 0},
    {u"CustomerLineGroup", IDTABLEORGROUPLINE, 0},  // missing from files of older layout
    {u"AllMembersAreActiveInGroup", IDTABLEORGROUPHEAD, 11},
    {u"MembersGroupHead", IDTABLEORGROUPHEAD, 11},
    {u"AllMembersAreActiveCustomer", IDTABLEARCUSTOMERS, 0},
    {u"AllMembersAreActiveWorkplace", IDTABLEARWORKPLACE, 0},
    {u"AllMembersAreActiveMembComp", IDTABLEMEMBERSHIPCOMPANY, 0},
    {u"MembershipNumber", IDTABLEMEMBERSHIPCOMPANY, 0},
    {u"HasAllDocumentsReport", IDTABLEGEREPORTS, 13},
    {u"NeedsDocumentsReport", IDTABLEGEREPORTS, 13},
};

// The characters of a range or pattern: the customer list is a plain comma list.
bool FundCustomerListHasPattern(const String& list) {
  // The marks are refused anywhere in the text: "100,200" passes, while "100..200", "1*" and a
  // single code written with a hyphen, such as "10-2", do not.
  for (const char16_t* mark : {u"..", u"!", u".", u"-", u"*"}) {
    if (list.find(mark) != String::npos) return true;
  }
  return false;
}

// Gives at least one part, and keeps empty parts and spaces as they stand. For "100,200" the first
// comma is at 3, which gives "100" and moves start to 4; no further comma is found, so the rest,
// "200", ends the list. "100,,200" gives three parts, the middle one empty.
std::vector<String> FundCommaParts(const String& text) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(u',', start);
    parts.push_back(text.substr(start, comma == String::npos ? String::npos : comma - start));
    if (comma == String::npos) return parts;
    start = comma + 1;
  }
}

// Of the account that AccountExists found.
bool FundAccountIsPostable(TvqDefaultDatabase& company) {
  // Reads the row that the account table stands on, so another account lookup between
  // AccountExists and this call would make it judge the wrong account. Type 0 is the one that can
  // be posted to.
  return tables::GLAccountTable(company).vqFieldByName(u"AccountType")->GetAsInteger() == 0;
}

String FundLabel(TvqField* field) { return field->DisplayLabel(); }
String FundText(TvqField* field) { return field->GetText(true); }

}  // namespace

TTableOrFund::TTableOrFund() : TBoundTable(u"COMPANY", IDTABLEDOFUNDS) {}

void TTableOrFund::DoCreateFields() {
  // Data of an older program lacks the newest fields; such a file still opens.
  if (DefaultDatabase(*this).GetSystemCtrlIntNumber(kFundDataVersion) <= kFundOldestFullLayout) {
    SetBoolProp(tbpSkipObjCheck, true);
  }
  // The order matters: the property above is set before the base class creates the fields, and the
  // lookups below can be attached only when the fields exist.
  TBoundTable::DoCreateFields();
  for (const FundLookupView& lookup : kFundLookupViews) {
    TvqField* field = vqFindField(lookup.field);
    // A name without a field is passed over, so a file of older layout still gets its other
    // lookups.
    if (field == nullptr) continue;
    field->Viewid = lookup.view;
    field->SubViewid = lookup.subView;
  }
}

void TTableOrFund::InternalOpen() {
  TBoundTable::InternalOpen();
  // The table is shown under the company's own caption for its third dimension, which is read
  // again at each open.
  SetDisplayName(DefaultDatabase(*this).Dim3Caption(false, false));
}

// Clears the accounts of the side that is not used before the base class stores the record, so
// that a fund moved from one side to the other does not keep the old ones. With FundvqCompany
// filled, GLIncomeAccount is emptied and IncomeAccvqCompany kept; with it empty, the reverse.
// TempBookingAccount and HeadCompanyServiceAccount are in neither list and are kept in both cases.
void TTableOrFund::InternalPost() {
  DoFundObject& fund = *Obj();
  const bool bookedElsewhere = !fund.FundvqCompany()->GetAsString().empty();
  if (bookedElsewhere) {
    for (TvqField* own : {fund.GLIncomeAccount(), fund.GLContraAccount(), fund.GLBankAccount(),
                          fund.GLBankAccountIncoming()}) {
      own->Clear();
    }
  } else {
    for (TvqField* other : {fund.IncomeAccvqCompany(), fund.TaxAccountvqCompany(),
                            fund.BankAccvqCompany(), fund.UnpaidAccountvqCompany(),
                            fund.DimvqCompany()}) {
      other->Clear();
    }
  }
  TBoundTable::InternalPost();
}

// A failing check does not end the method; its message is added and the next check runs, so one
// attempt to save can report several faults together. The order of the checks matters, because it
// decides which field gets the focus.
void TTableOrFund::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  DoFundObject& fund = *Obj();
  TValidationMessages messages(*this);
  // The refusal points at the last failing check; the group and period checks only take it
  // while no other check has.
  TvqField* focus = nullptr;
  const auto fail = [&](const String& text, const FormatArgs& args, int32_t id, TvqField* field) {
    messages.Fail(text, args, id, field);
    focus = field;
  };
  // With an empty fund code and a reversed grant period, the focus stays on the fund code. A
  // failing group check followed by an unknown Dim1 still ends on Dim1, because notFound goes
  // through fail and takes the focus over.
  const auto failUnlessFocused = [&](const String& text, const FormatArgs& args, int32_t id,
                                     TvqField* field) {
    messages.Fail(text, args, id, field);
    if (focus == nullptr) focus = field;
  };
  const auto notFound = [&](TvqField* field, int32_t id) {
    fail(u"\"%s\" \"%s\" er ekki til.", {FundLabel(field), FundText(field)}, id, field);
  };
  const auto notPostable = [&](TvqField* field, int32_t id) {
    fail(u"\"%s\" \"%s\" er ekki bókunarlykill.", {FundLabel(field), FundText(field)}, id, field);
  };
  // An empty account is allowed. The posting check sits in the else branch because it reads the
  // row AccountExists has just found, so an account gets one message at most.
  const auto ownAccount = [&](TvqField* field, int32_t notFoundId, int32_t notPostableId) {
    const String number = field->GetAsString();
    if (number.empty()) return;
    if (!company.AccountExists(number, false)) {
      notFound(field, notFoundId);
    } else if (!FundAccountIsPostable(company)) {
      notPostable(field, notPostableId);
    }
  };
  // Bank accounts are looked up by number, and text that is not a number is looked up as 0.
  const auto ownBankAccount = [&](TvqField* field) {
    const String number = field->GetAsString();
    if (!number.empty() && !company.GLBankaccountExits(StrToIntDef(number, 0), false)) {
      notFound(field, 3022807);
    }
  };

  // The code is tested for being taken only on insert, since a fund that is being edited would
  // find itself.
  const String code = fund.FundCode()->GetAsString();
  if (OnlySpaces(code)) {
    fail(u"Skrá þarf inn númer sjóðs.", {}, 3022799, fund.FundCode());
  } else if (State() == dsInsert && company.ORFundExists(code, false)) {
    fail(u"Þegar er til sjóður með þessu númeri.", {}, 3022800, fund.FundCode());
  }
  const String parent = fund.ParentFundCode()->GetAsString();
  if (!parent.empty() && !company.ORFundExists(parent, false)) {
    fail(u"Yfirsjóður \"%s\" er ekki til.", {parent}, 3022801, fund.ParentFundCode());
  }
  const String group = fund.FundGroup()->GetAsString();
  if (!group.empty() && !company.ORFundGroupExists(group, false)) {
    fail(u"Sjóðsflokkur \"%s\" er ekki til.", {group}, 3022802, fund.FundGroup());
  }
  ownAccount(fund.GLIncomeAccount(), 3022803, 3022804);
  ownAccount(fund.GLContraAccount(), 3022805, 3022806);
  ownBankAccount(fund.GLBankAccount());
  // The account for incoming payments is checked only where the member system is of the
  // sub-company type; in other companies its content passes unchecked here.
  if (company.OrMemberSystemType() == TOrMemberSystemType::_mtSubCompany) {
    ownBankAccount(fund.GLBankAccountIncoming());
  }
  ownAccount(fund.TempBookingAccount(), 3022805, 3022806);
  ownAccount(fund.HeadCompanyServiceAccount(), 3022805, 3022806);
  TvqField* subGroup = fund.SubGroup();
  if (!subGroup->GetAsString().empty()) {
    // SubGroup is looked up under the parent group named in the company's settings, unlike
    // MembersGroupLine further down, whose parent is the fund's own MembersGroupHead.
    const String parentGroup = company.GetGeCtrlString(kFundSubGroupParent);
    if (!company.ORSubGroupExists(kFundMemberGroupType, parentGroup, subGroup->GetAsString(),
                                  false)) {
      fail(u"%s \"%s\" er ekki til í yfirhóp %s",
           {FundLabel(subGroup), FundText(subGroup), parentGroup}, 3024888, subGroup);
    }
  }
  TvqField* activeGroup = fund.AllMembersAreActiveInGroup();
  if (!activeGroup->GetAsString().empty() &&
      !company.ORGroupExists(kFundMemberGroupType, activeGroup->GetAsString(), false)) {
    fail(u"%s \"%s\" er ekki til.", {FundLabel(activeGroup), FundText(activeGroup)}, 3029489,
         activeGroup);
  }
  ValidateCustomerList(company, messages, focus);
  ValidateBookingCompany(company, messages, focus);

  // Head and line must be filled together or both left empty. A head alone gives 3042793 and a
  // line alone 3042794. With both filled, the head must exist and the line must exist under it, so
  // an unknown head can bring two messages.
  const String head = fund.MembersGroupHead()->GetAsString();
  const String line = fund.MembersGroupLine()->GetAsString();
  if (!head.empty()) {
    if (!company.ORGroupExists(kFundMemberGroupType, head, false)) {
      failUnlessFocused(u"Yfirhópurinn %s er ekki til", {head}, 3042792, fund.MembersGroupHead());
    }
    if (line.empty()) {
      failUnlessFocused(u"Það verður að skilgreina hóp ef yfirhópur er skilgreindur", {}, 3042793,
                        fund.MembersGroupHead());
    }
  }
  if (!line.empty()) {
    if (head.empty()) {
      failUnlessFocused(u"Það verður að skilgreina yfirhóp ef hópur er skilgreindur", {}, 3042794,
                        fund.MembersGroupLine());
    } else if (!company.ORSubGroupExists(kFundMemberGroupType, head, line, false)) {
      failUnlessFocused(u"Hópurinn \"%s\" er ekki til í yfirhópnum \"%s\"", {line, head}, 3042795,
                        fund.MembersGroupLine());
    }
  }
  // Found by name, with a test for null, because files of older layout do not have this field. Its
  // groups are customer groups (type 1), not member groups (type 11), and their parent comes from
  // a setting.
  if (TvqField* customerLine = vqFindField(u"CustomerLineGroup");
      customerLine != nullptr && !customerLine->GetAsString().empty()) {
    const String customerGroup = company.GetGeCtrlString(kFundCustomerLineParent);
    if (!company.ORSubGroupExists(kFundCustomerGroupType, customerGroup,
                                  customerLine->GetAsString(), false)) {
      failUnlessFocused(u"Hópurinn \"%s\" er ekki til í yfirhópnum \"%s\"",
                        {customerLine->GetAsString(), customerGroup}, 3042795, customerLine);
    }
  }
  if (!fund.Dim1()->GetAsString().empty() && !company.Dim1Exists(fund.Dim1()->GetAsString(), false)) {
    notFound(fund.Dim1(), 3022814);
  }
  if (!fund.Dim2()->GetAsString().empty() && !company.Dim2Exists(fund.Dim2()->GetAsString(), false)) {
    notFound(fund.Dim2(), 3022815);
  }
  // An empty date reads as 0, which decides the cases: both empty passes, an end without a start
  // passes since 0 is less than the end, and a start without an end is refused. The same day in
  // both is refused as well.
  const uint32_t from = fund.GrantPeriodFrom()->GetAsDate(), to = fund.GrantPeriodTo()->GetAsDate();
  if ((from != 0 || to != 0) && !(from < to)) {
    failUnlessFocused(u"\"%s\" verður að vera á undan \"%s\".",
                      {FundLabel(fund.GrantPeriodFrom()), FundLabel(fund.GrantPeriodTo())},
                      3036956, fund.GrantPeriodFrom());
  }
  // Must stay last: messages added after this call would not be raised by it.
  messages.RaiseIfAnyOn(focus);
}

// Adds its failures to the caller's messages and moves the caller's focus, so it has to run before
// Validate raises. An empty list is accepted.
void TTableOrFund::ValidateCustomerList(TvqDefaultDatabase& company,
                                        TValidationMessages& messages, TvqField*& focus) {
  TvqField* customers = Obj()->AllMembersAreActiveCustomer();
  const String list = customers->GetAsString();
  if (list.empty()) return;
  if (FundCustomerListHasPattern(list)) {
    messages.FailFormatted(u"Einungis er leyfilegt að nota kommu \",\" til að skilja milli liða",
                           customers);
    focus = customers;
    // Leaves before the list is split, so a range is reported once as a whole and not again as an
    // unknown customer.
    return;
  }
  TSelectionEntryList selection;
  ParseSelection(selection, ToAnsi(list), kSelectionText, false, 0);
  for (const String& part : FundCommaParts(list)) {
    // The cut at 255 characters applies to the selection test alone; the customer lookup gets the
    // whole part. A part must pass both tests, and each one that fails gets its own message, with
    // "100,999" reporting just 999 when only 100 exists.
    const AnsiStr shortPart = ToAnsi(part.substr(0, 255));
    if (!ShortValueInSelection(shortPart, &selection) ||
        !company.ARCustomerExists(part, false, false)) {
      messages.Fail(u"%s \"%s\" er ekki til.", {FundLabel(customers), part}, 3029490, customers);
      focus = customers;
    }
  }
}

// Repeats the account checks against the booking company's own data. A fund without a booking
// company has nothing to check here, so the fields for it are then left untested.
void TTableOrFund::ValidateBookingCompany(TvqDefaultDatabase& company,
                                          TValidationMessages& messages, TvqField*& focus) {
  DoFundObject& fund = *Obj();
  const String booking = fund.FundvqCompany()->GetAsString();
  if (booking.empty()) return;
  // The id comes from data: one that would leave the company folder counts as no company, so
  // that nothing of another folder is opened for it.
  if (!TvqDatabase::ValidCompanyId(booking) || !company.CompanyExists(booking, false)) {
    messages.Fail(u"vq Fjárhagsfyrirtæki \"%s\" er ekki til.", {booking}, 3022808,
                  fund.FundvqCompany());
    focus = fund.FundvqCompany();
    // The checks below look things up in the booking company by its id, so none of them can run
    // without a valid one.
    return;
  }
  const auto fail = [&](const String& text, FormatArgs args, int32_t id, TvqField* field) {
    messages.Fail(text, args, id, field);
    focus = field;
  };
  const auto notThere = [&](TvqField* field, int32_t id) {
    fail(u"\"%s\" \"%s\" er ekki til í \"%s\".", {FundLabel(field), FundText(field), booking}, id,
         field);
  };
  // The lookup reports through postable whether the account can be posted to, so no second read of
  // a table row is needed as in FundAccountIsPostable.
  const auto account = [&](TvqField* field, int32_t notFoundId, int32_t notPostableId) {
    if (field->GetAsString().empty()) return;
    bool postable = false;
    if (!company.AccountExistsInCompany(booking, field->GetAsString(), postable)) {
      notThere(field, notFoundId);
    } else if (!postable) {
      fail(u"\"%s\" \"%s\" er ekki bókunarlykill.", {FundLabel(field), FundText(field)},
           notPostableId, field);
    }
  };
  const auto bankAccount = [&](TvqField* field) {
    if (field->GetAsString().empty()) return;
    if (!company.GLBankaccountExitsInCompany(booking, StrToIntDef(field->GetAsString(), 0),
                                             nullptr)) {
      notThere(field, 3022813);
    }
  };
  account(fund.IncomeAccvqCompany(), 3022809, 3022810);
  account(fund.TaxAccountvqCompany(), 3022811, 3022812);
  bankAccount(fund.BankAccvqCompany());
  // Checked whatever the type of the member system, unlike GLBankAccountIncoming in Validate.
  bankAccount(fund.BankAccIncomingvqCompany());
  account(fund.UnpaidAccountvqCompany(), 3022809, 3022812);
  // Also an empty department is refused where the booking company shows departments.
  if (company.Dim1VisibleInCompany(booking) &&
      !company.Dim1ExistsInCompany(booking, fund.DimvqCompany()->GetAsString())) {
    notThere(fund.DimvqCompany(), 3022809);
  }
}

// errorText is filled before the test, so it holds the refusal even when the answer is true;
// callers must go by the result. Deletion is allowed when no transaction is found for the fund's
// code.
bool TTableOrFund::CanDelete(String& errorText) {
  errorText = FormatCatalogMessage(u"Á hreyfingar.", {}, 3024733);
  return !DefaultDatabase(*this).TableHasTransactions(
      &NewTable<TTableDoTransaction>, kFundTransactionsByFund,
      {Variant::Str(Obj()->FundCode()->GetAsString())});
}

}  // namespace brennic
