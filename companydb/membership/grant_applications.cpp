// Grant applications: whether one may be accepted (errors that forbid it, warnings the person
// accepting must see), the member's standing in the fund, an earlier application for the same
// grant and amount, what was paid on an application line, and the credit application that
// reverses an accepted one.
#include <cstring>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/or_journal_utils.h"
#include "companydb/membership/grant_rule_manager.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/grant_rule_manager.h"

namespace brennic {
namespace {

using lookups::DateText;
using lookups::FieldBoolean;
using lookups::FieldFloat;
using lookups::FieldInteger;
using lookups::FieldText;

// PERSISTENT: company control numbers; a setting is on when it equals 1.
constexpr int32_t kMemberMustBeActive = 24769;    // "OR-MEMBERMUSTBEACTIVEFORGRANTS"
// Switches on the fund membership check in ValidateMembership; when off, each member passes it.
constexpr int32_t kCheckFundMembership = 24770;   // "OR-MEMBERJOURNALSCONTROLACTIVEFORGRANTS"
// This and the next setting do not refuse anyone; they lift a refusal for retired or disabled
// members, in ActiveByException.
constexpr int32_t kRetiredMemberActive = 24771;   // "OR-RETIREDMEMBERACTIVEFORGRANTS"
constexpr int32_t kDisabledMemberActive = 24772;  // "OR-DISABLEDMEMBERACTIVEFORGRANTS"
constexpr int32_t kWarnIfSameGrant = 24776;       // "OR-WARNIFSAMEGRANTTYPE"
constexpr int32_t kManagedAtMeeting = 1;
constexpr int32_t kHeadsByMember = 2;
constexpr int32_t kHeadsByStatusMemberFund = 11;
constexpr int32_t kPaymentLinesByApplicationLine = 5;
constexpr int32_t kLinesByHead = 0;
constexpr int kMemberWidth = 12;
// Inclusive limit: an equal application 30 days ago still gives the warning, one 31 days ago does
// not.
constexpr int kSameGrantWarningDays = 30;
// The largest int32_t value, used as the upper date limit of the membership check.
constexpr int32_t kLastDate = 2147483647;

const String kLineFeed = u"\n";

// Only the exact value 1 turns a setting on; any other number counts as off.
bool SettingOn(TvqDefaultDatabase& db, int32_t setting) { return db.GetGeCtrlNumber(setting) == 1; }

// The fields of the application the checks read, taken once: the look-ups below may move the
// table the record object is bound to.
struct Application {
  // The plain values serve as look-up keys, while memberText and dateOfMeetingText are display
  // forms used only in messages.
  String member, memberText, fundCode, grant, purpose;
  int32_t recordId = 0, managedBy = 0, applicationDate = 0, dateOfMeeting = 0;
  String dateOfMeetingText;
  // The two arrays are paired by index: attachmentDelivered[i] tells whether the attachment named
  // in attachmentText[i] has arrived.
  String attachmentText[4];
  bool attachmentDelivered[4] = {};
  double totalAmount = 0;
};

// Copies values instead of keeping field pointers, so the result stays valid after the head table
// moves to another row.
Application ReadApplication(const ORApplicationHeadObject& obj) {
  Application a;
  a.member = obj.Member()->GetAsString();
  a.memberText = obj.Member()->GetText(true);
  a.fundCode = obj.FundCode()->GetAsString();
  a.grant = obj.Grant()->GetAsString();
  a.purpose = obj.Purpose()->GetAsString();
  a.recordId = obj.RecordId()->GetAsInteger();
  a.managedBy = obj.ManagedBy()->GetAsInteger();
  a.applicationDate = static_cast<int32_t>(obj.ApplicationDate()->GetAsDate());
  a.dateOfMeeting = static_cast<int32_t>(obj.DateOfMeeting()->GetAsDate());
  a.dateOfMeetingText = obj.DateOfMeeting()->GetText(true);
  const TvqField* texts[4] = {obj.AttachmentText1(), obj.AttachmentText2(), obj.AttachmentText3(),
                              obj.AttachmentText4()};
  const TvqField* delivered[4] = {obj.AttachmentData1(), obj.AttachmentData2(),
                                  obj.AttachmentData3(), obj.AttachmentData4()};
  for (int i = 0; i < 4; ++i) {
    a.attachmentText[i] = texts[i]->GetAsString();
    a.attachmentDelivered[i] = delivered[i]->GetAsBoolean();
  }
  a.totalAmount = obj.TotalAmount()->GetAsFloat();
  return a;
}

// A warning is separated from the text before it; the first one stands alone.
void AddWarning(String& warningText, const String& separator, const String& warning) {
  if (!warningText.empty()) warningText += separator;
  warningText += warning;
}

// A blocked, disabled or retired member still counts as active where the settings say so.
bool ActiveByException(TvqDefaultDatabase& db, const TvqTable& customer) {
  // Each flag counts only together with its own setting. A member who is blocked but neither
  // disabled nor retired gets no exception.
  return (SettingOn(db, kDisabledMemberActive) && FieldBoolean(customer, u"Disabled")) ||
         (SettingOn(db, kRetiredMemberActive) && FieldBoolean(customer, u"Retierd"));
}

// An empty result means the membership is accepted, which includes an empty member, an empty fund
// code and a check that is switched off. Callers decide what a message means; here it is only
// text.
String ValidateMembership(TvqDefaultDatabase& db, const String& member, const String& fundCode) {
  if (member.empty()) return String();
  bool valid = true;
  if (SettingOn(db, kCheckFundMembership) && !fundCode.empty()) {
    // Called for its effect on the fund table, whose AliasFundCodes is read just below.
    db.ORFundExists(fundCode, true);
    String fundCodes = fundCode;
    const String aliases = FieldText(tables::DoFundTable(db), u"AliasFundCodes");
    // Membership in an alias fund counts too: fund F1 with alias F2 is checked as "F1,F2".
    if (!aliases.empty()) fundCodes += u"," + aliases;
    const std::unique_ptr<TOrJournalUtils> utils = db.CreateOrJournalUtils();
    utils->Init(db);
    // The limits run from 0 to kLastDate, so the check is not narrowed to the date of the
    // application.
    valid = utils->CheckORMembershipRules(member, fundCodes, 0, kLastDate);
  }
  // Looking up the member first puts the customer table on that member's row, which
  // ActiveByException then reads. An unknown member stops here and stays invalid.
  if (!valid && db.ORMemberExists(member, false) &&
      ActiveByException(db, tables::ARCustomerTable(db))) {
    valid = true;
  }
  return valid ? String()
               : FormatCatalogMessage(u"Félagsmaður er ekki virkur í sjóðnum.", {}, 3029099);
}

// The applicant's errors (steps on the customer row) and the dead-member warning.
String ApplicantError(TvqDefaultDatabase& db, const Application& a, String& warningText) {
  if (a.member.empty()) {
    return FormatCatalogMessage(u"Það verður að fylla út umsækjanda", {}, 3028161);
  }
  // Places the customer table on the applicant; every customer field below is read from that row.
  db.ORMemberExists(a.member, true);
  const TvqTable& customer = tables::ARCustomerTable(db);
  // All three parts of the account are needed; one empty part is enough to refuse.
  if (FieldText(customer, u"BankCode").empty() || FieldText(customer, u"BankAccGroup").empty() ||
      FieldText(customer, u"BankAccount").empty()) {
    return FormatCatalogMessage(u"Bankaupplýsingar fyrir félagann %s eru ekki fullnægjandi",
                                {a.memberText}, 3029276);
  }
  // Death alone does not refuse the application. It only warns, and the checks below still run.
  if (FieldBoolean(customer, u"Dead")) {
    AddWarning(warningText, kLineFeed,
               FormatCatalogMessage(u"Viðkomandi umsækjandi er látinn.", {}, 3022226));
  }
  if (FieldBoolean(customer, u"CannotApplyForGrants")) {
    return FormatCatalogMessage(u"Viðkomandi umsækjandi er ekki styrkhæfur.", {}, 3028652);
  }
  // A blocked applicant is refused only when the company demands active members and no exception
  // for disabled or retired members applies.
  if (FieldBoolean(customer, u"Blocked") && SettingOn(db, kMemberMustBeActive) &&
      !ActiveByException(db, customer)) {
    return FormatCatalogMessage(u"Viðkomandi umsækjandi er ekki virkur.", {}, 3022225);
  }
  return String();
}

// Looks at Purpose1 to Purpose8. FundAndGrantError asks this so that a grant which requires a
// purpose but offers none does not block its applications.
bool AnyPurposeOffered(const TvqTable& grant) {
  for (int i = 1; i <= 8; ++i) {
    if (!FieldText(grant, u"Purpose" + IntToStr(i)).empty()) return true;
  }
  return false;
}

// The fund, the grant, its attachments and purpose, and the meeting date.
String FundAndGrantError(TvqDefaultDatabase& db, const Application& a, uint32_t today) {
  if (a.fundCode.empty()) return FormatCatalogMessage(u"Það verður að fylla út sjóð", {}, 3028162);
  if (!db.ORFundExists(a.fundCode, false)) {
    return FormatCatalogMessage(u"Viðkomandi sjóður er ekki til.", {}, 3023103);
  }
  if (a.grant.empty()) return FormatCatalogMessage(u"Það verður að fylla út styrk", {}, 3028163);
  if (!db.ORGrantExists(a.fundCode, a.grant, false)) {
    return FormatCatalogMessage(u"Viðkomandi styrkur er ekki til.", {}, 3032064);
  }
  // Relies on ORGrantExists just above having left the grant table on this grant.
  const TvqTable& grant = tables::ORGrantTable(db);
  if (FieldBoolean(grant, u"Inactive")) {
    return FormatCatalogMessage(u"Viðkomandi styrkur er óvirkur.", {}, 3032065);
  }
  if (FieldBoolean(grant, u"AllAttachmentsRequrited")) {
    for (int i = 0; i < 4; ++i) {
      // Only slots with a text are required. With texts in slots 1 and 3 and only slot 1
      // delivered, slot 2 is passed over and slot 3 refuses the application.
      if (!a.attachmentText[i].empty() && !a.attachmentDelivered[i]) {
        return FormatCatalogMessage(
            u"Ekki er búið að skila öllum fylgigögnum og því er ekki "
            u"hægt að samþykkja umsókn",
            {}, 3042534);
      }
    }
  }
  // Leading dashes are stripped before the test, so a purpose of "-" or "---" counts as nothing
  // chosen.
  if (FieldBoolean(grant, u"PurposeSelectionRequired") && AnyPurposeOffered(grant) &&
      TrimLeftChar(a.purpose, u'-').empty()) {
    return FormatCatalogMessage(u"Það verður að velja \"vegna\"", {}, 3042535);
  }
  // Applies only to applications handled at a meeting that has a date. The comparison is strict,
  // so acceptance is allowed on the meeting day itself.
  if (a.managedBy == kManagedAtMeeting && a.dateOfMeeting != 0 &&
      static_cast<uint32_t>(a.dateOfMeeting) > today) {
    return FormatCatalogMessage(
        u"Ekki má samþykkja umsókn fyrr en komið er að fundardagsetningunni %s",
        {a.dateOfMeetingText}, 3044241);
  }
  return String();
}

String AmountText(double amount) { return FromAnsi(FormatFloatText(0, false, false, amount)); }

// The condition, count and amount rules are tested independently, so one application can collect
// up to three warnings here. None of them stops the acceptance.
void AddGrantRuleWarnings(TvqDefaultDatabase& db, const Application& a, String& warningText) {
  TGrantInfoData info;
  {
    // The manager lives only inside this block; info is held by value and outlives it.
    const std::unique_ptr<TORGrantRuleManager> manager = db.CreateORGrantRuleManager();
    // The manager is given the member number right-aligned to kMemberWidth, not in the plain form
    // the other look-ups use.
    info = manager->GetGrantAvailableData(FromAnsi(RightAlignShort(ToAnsi(a.member), kMemberWidth)),
                                          a.fundCode, a.grant, a.applicationDate, a.recordId);
  }
  if (info.HasRules && info.ConditionFailed) {
    AddWarning(warningText, kLineFeed,
               FormatCatalogMessage(u"%s uppfyllir ekki þau skilyrði sem að nauðsynleg eru svo "
                                    u"að hægt sé að sækja um þennan styrk",
                                    {db.ORMemberName(a.member)}, 3043772));
  }
  // With RuleCount 3 and AvailableCount 0 the warning says that 3 are allowed and 3 - 0 = 3 are
  // already used. One remaining use is enough to avoid it.
  if (info.HasCountRules && info.RuleCount > 0 && info.AvailableCount < 1) {
    AddWarning(warningText, kLineFeed,
               FormatCatalogMessage(
                   u"%s getur ekki sótt um styrk fyrir %s skipti.%sEinungis má sækja um "
                   u"styrkinn %s sinnum á tímabilinu %s - %s, en áður er búið að sækja um hann "
                   u"%s sinnum",
                   {db.ORMemberName(a.member), u"1", kLineFeed, IntToStr(info.RuleCount),
                    DateText(info.RuleDateFrom), DateText(info.RuleDateTo),
                    IntToStr(info.RuleCount - info.AvailableCount)},
                   3028165));
  }
  // With RuleAmount 100000 and AvailableAmount 30000, an application for 50000 warns and reports
  // 70000 as already granted. An application for exactly 30000 passes.
  if (info.HasAmountRules && info.HasRules && info.AvailableAmount < a.totalAmount) {
    AddWarning(
        warningText, kLineFeed,
        FormatCatalogMessage(
            u"%s getur ekki sótt um styrk að upphæð %s.%sHámarks úthlutun á tímabilinu "
            u"%s - %s er %s kr., en áður er búið að úthluta %s kr",
            {db.ORMemberName(a.member), AmountText(a.totalAmount), kLineFeed,
             DateText(info.RuleDateFrom), DateText(info.RuleDateTo), AmountText(info.RuleAmount),
             AmountText(info.RuleAmount - info.AvailableAmount)},
            3028166));
  }
}

// Must work from the copied application, because the search it starts moves the shared head table.
void AddRepeatedApplicationWarning(TvqDefaultDatabase& db, const Application& a, uint32_t today,
                                   String& warningText) {
  if (!SettingOn(db, kWarnIfSameGrant)) return;
  // The application's own RecordId is passed along so that it is not found as its own predecessor.
  const int32_t last =
      db.GetLastORApplicationGrantDate(a.member, a.fundCode, a.grant, a.totalAmount, a.recordId);
  // A last date of 0 means no earlier equal application and must be ruled out before the days are
  // counted.
  if (last == 0 || DaysBetween(static_cast<uint32_t>(last), today) > kSameGrantWarningDays) return;
  AddWarning(warningText, kLineFeed + kLineFeed,
             FormatCatalogMessage(u"Félagsmaður sótti um sama styrk með sömu upphæð þann %s",
                                  {DateText(last)}, 3030206));
}

using membership::I;
using membership::S;

}  // namespace

// Replaces the manager used by later acceptance checks; setting an empty factory brings back the
// default.
void TvqDefaultDatabase::SetORGrantRuleManagerFactory(ORGrantRuleManagerFactory factory) {
  fORGrantRuleManagerFactory = std::move(factory);
}

// The default manager is built on this database. A factory receives no argument, so it must
// already know any database it needs. The caller owns the result.
std::unique_ptr<TORGrantRuleManager> TvqDefaultDatabase::CreateORGrantRuleManager() {
  if (!fORGrantRuleManagerFactory) return std::make_unique<TORGrantRuleTableManager>(*this);
  return fORGrantRuleManagerFactory();
}

// Returns false exactly when errorText is filled; warnings never change the result. Both texts are
// cleared first, so nothing from an earlier call remains. After a refusal warningText may still
// hold the warning about a dead applicant.
bool TvqDefaultDatabase::ORCanAcceptApplication(const ORApplicationHeadObject& applicationObj,
                                                String& errorText, String& warningText) {
  errorText.clear();
  warningText.clear();
  // Taken once, in UTC, so the meeting date and the repeated application are judged against the
  // same day.
  const uint32_t today = UtcTodayRec();
  // Must come before the first check, since the checks move tables that applicationObj may be
  // reading from.
  const Application application = ReadApplication(applicationObj);
  errorText = ApplicantError(*this, application, warningText);
  // Runs only when the applicant has passed, so the person accepting sees one error at a time.
  if (errorText.empty()) errorText = FundAndGrantError(*this, application, today);
  if (!errorText.empty()) return false;
  AddGrantRuleWarnings(*this, application, warningText);
  // Here a failed membership becomes a warning, not an error, and is set off from the text before
  // it by an empty line.
  const String membership = ValidateMembership(*this, application.member, application.fundCode);
  if (!membership.empty()) AddWarning(warningText, kLineFeed + kLineFeed, membership);
  AddRepeatedApplicationWarning(*this, application, today, warningText);
  return true;
}

// Runs the membership check on its own. Unlike the acceptance check it overwrites warningText
// instead of adding to it, and true means there was no message.
bool TvqDefaultDatabase::ORValidateMembershipRules(const ORApplicationHeadObject& applicationObj,
                                                   String& warningText) {
  warningText = ValidateMembership(*this, applicationObj.Member()->GetAsString(),
                                   applicationObj.FundCode()->GetAsString());
  return warningText.empty();
}

// Walks the member's applications from the end of the index and returns the date of the first one
// with the same fund, grant and amount, or 0 if there is none. It moves the shared head table, so
// a caller must not count on that table's current row afterwards.
int32_t TvqDefaultDatabase::GetLastORApplicationGrantDate(const String& memberNumber,
                                                          const String& fundCode,
                                                          const String& grant, double amount,
                                                          int32_t ignoreRecordID) {
  TvqTable& heads = tables::ORApplicationHeadTable(*this);
  heads.SetIndexNumber(kHeadsByMember);
  heads.SetRange({S(memberNumber)}, {S(memberNumber)});
  // Ties the range to this function, so the return from inside the loop ends it too.
  const RangeScope range(heads);
  for (heads.Last(); !heads.Bof(); heads.Prior()) {
    // The amounts are stored doubles: within 1E-16 of each other is equality.
    if (CompareTextIcelandic(FieldText(heads, u"FundCode"), fundCode) == 0 &&
        CompareTextIcelandic(FieldText(heads, u"Grant"), grant) == 0 &&
        FieldFloat(heads, u"TotalAmount") == amount &&
        FieldInteger(heads, u"RecordId") != ignoreRecordID) {
      return lookups::FieldDate(heads, u"ApplicationDate");
    }
  }
  return 0;
}

// What counts as unfinished is decided by the caller through status, which is part of the key. The
// range already fixes status, member and fund, leaving only the contact and the application's own
// record to test in the loop.
bool TvqDefaultDatabase::ORApplication_MemberHasUnfinishedApplicationForFund(
    const String& member, int32_t status, const String& fund, int32_t recID,
    const String& contact) {
  TvqTable& heads = tables::ORApplicationHeadTable(*this);
  heads.SetIndexNumber(kHeadsByStatusMemberFund);
  heads.SetRange({I(status), S(member), S(fund)}, {I(status), S(member), S(fund)});
  const RangeScope range(heads);
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (FieldInteger(heads, u"RecordId") != recID && FieldText(heads, u"Contact") == contact) {
      return true;
    }
  }
  return false;
}

void TvqDefaultDatabase::ORApplicationLinePaidAmounts(int32_t applicationLineID,
                                                      double& grantAmount, double& paymentAmount,
                                                      double& taxAmount,
                                                      double& personalAllowanceAmount,
                                                      double& unusedPersonalAllowance,
                                                      double& membershipFee, String& paidByUser) {
  // Cleared before the search, so a line with no payment gives zeros and an empty user, not values
  // left from an earlier call.
  grantAmount = paymentAmount = taxAmount = personalAllowanceAmount = unusedPersonalAllowance =
      membershipFee = 0;
  paidByUser.clear();
  // A pointer, because it is turned to the posted table when the unposted one has no match. An
  // unposted payment line therefore wins if both exist.
  TvqTable* line = &tables::ORGrantPaymentLineTable(*this);
  if (!lookups::FindExact(*line, kPaymentLinesByApplicationLine, {I(applicationLineID)})) {
    line = &tables::ORGrantPostedPaymentLineTable(*this);
    if (!lookups::FindExact(*line, kPaymentLinesByApplicationLine, {I(applicationLineID)})) return;
  }
  // Everything comes from the one row found; amounts are not added up over several rows.
  grantAmount = FieldFloat(*line, u"GrantAmount");
  paymentAmount = FieldFloat(*line, u"PaymentAmount");
  taxAmount = FieldFloat(*line, u"TaxAmount");
  personalAllowanceAmount = FieldFloat(*line, u"PersonalAllowanceAmount");
  unusedPersonalAllowance = FieldFloat(*line, u"UnusedPersonalAllowance");
  membershipFee = FieldFloat(*line, u"MembershipFee");
  paidByUser = FieldText(*line, u"RecordModifier");
}

namespace {

// The whole current record of source into the row target is inserting; the caller sets the
// fields that differ and posts.
void CopyRecord(TvqTable& source, TvqTable& target) {
  // A raw copy of the fixed part of the record, so both tables must share one record layout and
  // the target must already be in insert. It overwrites every field there, also ids and numbers
  // the insert has filled in.
  std::memcpy(target.ActiveBuffer(), source.ActiveBuffer(), source.RecFixedSize());
}

// Works on the value now in the row, so it must follow CopyRecord: 50000 becomes -50000.
void Negate(TvqTable& table, const char16_t* field) {
  TvqField& f = *table.vqFieldByName(field);
  f.SetAsFloat(-f.GetAsFloat());
}

void CopyCreditLines(TvqDefaultDatabase& db, int32_t creditedId, int32_t newHeadId) {
  // Two instances are needed because one is walked while the other inserts; with a single table
  // the insert would disturb the loop.
  const std::unique_ptr<TTableORApplicationLine> lines = db.Factory<TTableORApplicationLine>();
  const std::unique_ptr<TTableORApplicationLine> credit = db.Factory<TTableORApplicationLine>();
  lines->SetIndexNumber(kLinesByHead);
  // The credit lines are stored under newHeadId, outside this range, so the loop does not meet the
  // lines it adds.
  lines->SetRange({I(creditedId)}, {I(creditedId)});
  const RangeScope range(*lines);
  for (lines->First(); !lines->Eof(); lines->Next()) {
    credit->Insert();
    CopyRecord(*lines, *credit);
    // The copy brought the credited application's head id along; without this the new line would
    // belong to the old application.
    credit->vqFieldByName(u"HeadId")->SetAsInteger(newHeadId);
    // Clears the copied line id so that the credit line does not carry the id of the line it
    // reverses.
    credit->vqFieldByName(u"LineId")->SetAsInteger(0);
    Negate(*credit, u"PaymentAmount");
    // The copied flags describe the original payment; the credit line starts as neither paid nor
    // approved.
    credit->vqFieldByName(u"PaymentPaid")->SetAsBoolean(false);
    credit->vqFieldByName(u"PaymentApproved")->SetAsBoolean(false);
    credit->Post();
  }
}

}  // namespace

// Builds a new application with the amounts reversed and returns its record id, or 0 without
// writing anything when the application does not exist.
int32_t TvqDefaultDatabase::ORCreateCreditApplication(int32_t applicationRecordId) {
  if (!ORApplicationHeadExists(applicationRecordId, false)) return 0;
  // The existence check has left this shared table on the application to be credited, and it is
  // the source of the copy below.
  TvqTable& credited = tables::ORApplicationHeadTable(*this);
  // Head and lines go together: a credit with only some of its lines would misstate the total.
  return RunInTransaction(*this, [&] {
    // A separate instance, so that inserting the new head does not move the shared table off the
    // credited row.
    const std::unique_ptr<TTableORApplicationHead> head = Factory<TTableORApplicationHead>();
    head->Insert();
    // The number belonging to the new row must be saved before the copy, which replaces it with
    // the credited application's number, and is put back afterwards.
    const int32_t number = FieldInteger(*head, u"ApplicationNumber");
    CopyRecord(credited, *head);
    head->vqFieldByName(u"ApplicationNumber")->SetAsInteger(number);
    // Drops the copied id, so the post does not reuse the record id of the credited application.
    head->vqFieldByName(u"RecordId")->SetAsInteger(0);
    Negate(*head, u"ApplicationAmount");
    Negate(*head, u"TotalAmount");
    // The credit starts at status 0 whatever status the credited application has reached.
    head->vqFieldByName(u"Status")->SetAsInteger(0);
    head->Post();
    // Can be read only after the post, since the field was set to 0 above; the lines need this id,
    // so they are copied last.
    const int32_t newHeadId = FieldInteger(*head, u"RecordId");
    CopyCreditLines(*this, applicationRecordId, newHeadId);
    return newHeadId;
  });
}

}  // namespace brennic
