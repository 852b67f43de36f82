// The member change logs: a member marked active or inactive, joining, changing membership
// company or posted in a journal line is linked into a log group (type 11) whose sub-groups are
// named after the day or month of the change; and the member's career and membership rows,
// written through the managers of the member-organisation subsystem.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/membership/member_history_managers.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "companydb/membership/member_group_keys.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/or/career_history_manager.h"
#include "tables/or/membership_period_manager.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldInteger;
using lookups::FindExact;
using membership::kGroupHeadByTypeAndCode;
using membership::kGroupLineByHeadAndCode;
using membership::kGroupLinksByHeadLineMember;
using membership::kGroupLinksByHeadMember;
using membership::kGroupLinksByMemberAndHead;
using membership::kMemberGroupType;

// PERSISTENT: company control strings and numbers.
constexpr int32_t kActiveUnactiveGroup = 24734;  // "OR-ACTIVEUNACTIVEGROUP"
// An empty string for this setting or for 24734 switches the matching log off; the value is
// otherwise the code of the log group's head.
constexpr int32_t kNewMembersGroup = 24725;      // "OR-NEWMEMBERSGROUP"
// Any value other than 0 makes SetupLog::Line set ManualMarkActiveUnactive on the sub-groups of
// new members and on existing sub-groups it meets without the flag.
constexpr int32_t kNewMembersInactive = 24733;   // "OR-CREATEMEMBERSFROMJOURNALINACTIVE"
// With 0, an existing member who changes company is also linked into the company group; with any
// other value only new members are. The value 1 also gives newly made sub-groups a dated
// description.
constexpr int32_t kNoAutomaticMembership =
    24744;  // "OR-MEMBERDONOTAUTOMATICALLYGOTOMEMBERSHIPGROUP"
// Both indexes end in DateTo, and the lookups pass 0 there to find a row that is still open.
constexpr int32_t kCareersByWorkplaceCompanyMemberDateTo = 9;
constexpr int32_t kMembershipsByMemberDateTo = 2;

using membership::I;
using membership::S;
using membership::Set;

// Today's UTC date as the sub-group names have it: "2024-Mar.-5", "2024-Mar.", "2024 Mar.".
struct DateTexts {
  String day, month, monthSpace, dayNumber, date;
};

// Callers take these texts once, before their transaction, so every group name and description
// written by one call has the same date even if midnight passes. The day number has no leading
// zero, so as text "2024-Mar.-10" sorts before "2024-Mar.-5".
DateTexts TodayTexts() {
  const uint32_t today = UtcTodayRec();
  const TDateTypeRec parts = DateRecParts(today);
  const String year = IntToStr(parts.Year);
  const String name = FromAnsi(IcelandicMonthName(parts.Month, true));
  DateTexts t;
  t.dayNumber = IntToStr(parts.Day);
  t.month = year + u"-" + name;
  t.day = t.month + u"-" + t.dayNumber;
  t.monthSpace = year + u" " + name;
  t.date = FromAnsi(DateRecToStr(today));
  return t;
}

// The log group's head, sub-group and link; each found or inserted and left current.
class LogGroup {
 public:
  // The class keeps no ids of its own: the current rows of the three tables are its state. The
  // head must be found or inserted first, then the sub-group, then the link, because each step
  // takes its parent's id from the row left current.
  explicit LogGroup(TvqDefaultDatabase& db)
      : fHeads(tables::ORGroupheadTable(db)),
        fLines(tables::ORGrouplineTable(db)),
        fLinks(tables::ORGrouplinkTable(db)) {}

  // A head that already exists keeps its description; the text passed in is used only on
  // insertion.
  void EnsureHead(int32_t groupType, const String& code, const String& description) {
    if (FindExact(fHeads, kGroupHeadByTypeAndCode, {I(groupType), S(code)})) return;
    fHeads.Insert();
    Set(fHeads, u"GroupType", groupType);
    Set(fHeads, u"Group", code);
    Set(fHeads, u"Description", description);
    fHeads.Post();
  }
  bool FindLine(const String& code) {
    return FindExact(fLines, kGroupLineByHeadAndCode, {I(HeadId()), S(code)});
  }
  // The new row is left unposted so that SetupLog::Line can fill in more fields first. Each caller
  // must post it, as EnsureLine does, before a link reads its LineId.
  void InsertLine(const String& code, const String& description) {
    fLines.Insert();
    Set(fLines, u"HeadId", HeadId());
    Set(fLines, u"SubGroup", code);
    Set(fLines, u"Description", description);
  }
  void EnsureLine(const String& code, const String& description) {
    if (FindLine(code)) return;
    InsertLine(code, description);
    fLines.Post();
  }
  // This looks in the current sub-group only; the member may still have links in other sub-groups
  // of the same head.
  bool FindLink(const String& member) {
    return FindExact(fLinks, kGroupLinksByHeadLineMember, {I(HeadId()), I(LineId()), S(member)});
  }
  void InsertLink(const String& member, const String& description) {
    fLinks.Insert();
    Set(fLinks, u"HeadId", HeadId());
    Set(fLinks, u"LineId", LineId());
    Set(fLinks, u"Member", member);
    Set(fLinks, u"Description", description);
    fLinks.Post();
  }
  void EnsureLink(const String& member, const String& description) {
    if (!FindLink(member)) InsertLink(member, description);
  }
  bool AllowsMultiSelection() const { return FieldBoolean(fHeads, u"AllowMultiSelection"); }
  // Deletes the member's links of this head on the index, keeping those of keptLineId.
  void DeleteMemberLinks(int32_t index, const Variant& first, const Variant& second,
                         int32_t keptLineId) {
    // The two key values must come in the order of the chosen index: head then member for
    // kGroupLinksByHeadMember, member then head for kGroupLinksByMemberAndHead. Only the links
    // table moves, so the current head and sub-group still hold for a link inserted afterwards.
    fLinks.SetIndexNumber(index);
    fLinks.SetRange({first, second}, {first, second});
    const RangeScope range(fLinks);
    fLinks.First();
    while (!fLinks.Eof()) {
      // Deleting a row brings the following one into its place, so the loop steps forward only
      // past a kept row. With links to sub-groups 3, 5 and 7 and 5 kept, it deletes 3, steps over
      // 5 and deletes 7; a step after each deletion would skip rows.
      if (FieldInteger(fLinks, u"LineId") != keptLineId) {
        fLinks.Delete();
      } else {
        fLinks.Next();
      }
    }
  }
  TvqTable& Lines() { return fLines; }
  int32_t HeadId() const { return FieldInteger(fHeads, u"RecordId"); }
  int32_t LineId() const { return FieldInteger(fLines, u"LineId"); }

 private:
  TvqTable& fHeads;
  TvqTable& fLines;
  TvqTable& fLinks;
};

// The sub-group and link steps of the setup logs.
struct SetupLog {
  // The members are references, so a SetupLog must not outlive the call whose arguments, texts and
  // LogGroup it was built from.
  TvqDefaultDatabase& db;
  LogGroup& group;
  const DateTexts& today;
  const String& number;
  const String& membership;
  const String& newSubGroupDesc;
  const String& newMemberDesc;

  // Finds or makes the sub-group under the current head and leaves it current for Link. On an
  // existing sub-group the inactive flag is only ever switched on, never off, and the description
  // is left alone.
  void Line(const String& code, bool newMember) {
    const bool markInactive = db.GetGeCtrlNumber(kNewMembersInactive) != 0;
    TvqTable& lines = group.Lines();
    if (group.FindLine(code)) {
      if (markInactive && !FieldBoolean(lines, u"ManualMarkActiveUnactive")) {
        lines.Edit();
        lines.vqFieldByName(u"ManualMarkActiveUnactive")->SetAsBoolean(true);
        lines.Post();
      }
      return;
    }
    group.InsertLine(code, String());
    if (newMember) {
      Set(lines, u"Description", newSubGroupDesc);
      lines.vqFieldByName(u"ManualMarkActiveUnactive")->SetAsBoolean(markInactive);
    } else if (db.GetGeCtrlNumber(kNoAutomaticMembership) == 1) {
      // This applies to sub-groups made with newMember false, whether dated or named after a
      // membership company; if the setting is not 1, their description stays empty.
      Set(lines, u"Description",
          FormatCatalogMessage(u"Skipt um aðildarfélag %s", {today.date}, 3024160));
    }
    lines.Post();
  }
  // A member already linked to this sub-group is left as is. Otherwise, under a head without
  // multiple selection, the member moves: all links to the head's other sub-groups are deleted
  // before the new one is inserted.
  void Link(bool newMember) {
    if (group.FindLink(number)) return;
    if (!group.AllowsMultiSelection()) {
      // The new link does not exist yet, so there is none to keep, and -1 stands for no sub-group.
      group.DeleteMemberLinks(kGroupLinksByHeadMember, I(group.HeadId()), S(number), -1);
    }
    // A new member's link gets the caller's text as given, even when empty. Other links get the
    // membership company, or a text such as "2024 Mar." when that is empty.
    const String description =
        newMember ? newMemberDesc : (membership.empty() ? today.monthSpace : membership);
    group.InsertLink(number, description);
  }
};

}  // namespace

// Dropping the cached manager makes the next ORLoggMemberCareer build one from the new factory. An
// empty factory brings back the table-reading manager.
void TvqDefaultDatabase::SetORMemberCareerHistoryManagerFactory(
    ORMemberCareerHistoryManagerFactory factory) {
  fORMemberCareerHistoryManagerFactory = std::move(factory);
  fORMemberCareerHistoryManager.reset();
}

void TvqDefaultDatabase::SetORMembershipPeriodManagerFactory(
    ORMembershipPeriodManagerFactory factory) {
  fORMembershipPeriodManagerFactory = std::move(factory);
  // The next use makes its manager from the new factory.
  fORMembershipPeriodManager.reset();
}

// A member who was blocked is now becoming active, so wasBlocked true logs under "+ 2024-Mar.-5"
// and false under "- 2024-Mar.-5". The two signs are separate sub-groups, so a member switched
// both ways on one day appears in both.
void TvqDefaultDatabase::ORLoggMemberToGroupFromActiveUnactive(const String& number,
                                                               bool wasBlocked,
                                                               const String& description) {
  const DateTexts today = TodayTexts();
  const String subGroup = (wasBlocked ? u"+ " : u"- ") + today.day;
  const String code = GetGeCtrlString(kActiveUnactiveGroup);
  if (code.empty()) return;
  RunInTransaction(*this, [&] {
    LogGroup group(*this);
    group.EnsureHead(kMemberGroupType, code,
                     FormatCatalogMessage(u"Virkir/óvirkir félagar", {}, 3023308));
    group.EnsureLine(
        subGroup, wasBlocked ? FormatCatalogMessage(u"Merktir virkir %s", {today.date}, 3023309)
                             : FormatCatalogMessage(u"Merktir óvirkir %s", {today.date}, 3023310));
    // A repeated change in the same direction on the same day finds the link already there and
    // keeps its first description.
    group.EnsureLink(number, description.empty() ? today.day : description);
  });
}

void TvqDefaultDatabase::ORLoggMemberToGroupFromSetup(const String& number, const String& subGroup,
                                                      const String& membership, bool isNewMember,
                                                      const String& newSubGroupDesc,
                                                      const String& newMemberDesc) {
  // The comparison relies on the declared order of the enum: _mtBookingCenter and each type after
  // it skip this log, so a new value's position there decides whether its systems are logged.
  if (static_cast<int>(OrMemberSystemType()) >=
      static_cast<int>(TOrMemberSystemType::_mtBookingCenter)) {
    return;
  }
  const DateTexts today = TodayTexts();
  String code = subGroup.empty() ? today.month : subGroup;
  const String newMembersGroup = GetGeCtrlString(kNewMembersGroup);
  const String changedGroup = GetGeCtrlString(kActiveUnactiveGroup);
  const String companyGroup = ORMembershipCompanyGroupHead();
  RunInTransaction(*this, [&] {
    LogGroup group(*this);
    // The same LogGroup serves all three steps below. Each one calls EnsureHead, then Line, then
    // Link, and so moves the current head and sub-group on from the step before.
    SetupLog log{*this, group, today, number, membership, newSubGroupDesc, newMemberDesc};
    if (isNewMember && !newMembersGroup.empty()) {
      group.EnsureHead(kMemberGroupType, newMembersGroup,
                       FormatCatalogMessage(u"Nýjir félagar", {}, 3022714));
      log.Line(code, true);
      log.Link(true);
    }
    // This step covers an existing member not yet in the company's sub-group. Membership has to be
    // tested before the last step, which may add that very link and so hide the change.
    if (!membership.empty() && !isNewMember && !companyGroup.empty() &&
        !ORMemberInGroup(kMemberGroupType, number, membership, companyGroup) &&
        !changedGroup.empty()) {
      // Changes are logged by day where new members are logged by month: "2024-Mar." becomes
      // "2024-Mar.-5", and a caller's sub-group "A" becomes "A-5". The last step does not use
      // code, so altering it here is harmless to it.
      code += u"-" + today.dayNumber;
      group.EnsureHead(kMemberGroupType, changedGroup,
                       FormatCatalogMessage(u"Breyttir félagar", {}, 3024161));
      log.Line(code, false);
      log.Link(false);
    }
    // In the company group the sub-group is the membership company itself. Because newMember is
    // passed as false, even a new member's link is described by the company and not by
    // newMemberDesc.
    if (!membership.empty() && !companyGroup.empty() &&
        (GetGeCtrlNumber(kNoAutomaticMembership) == 0 || isNewMember)) {
      group.EnsureHead(kMemberGroupType, companyGroup, membership);
      log.Line(membership, false);
      log.Link(false);
    }
  });
}

// The general form of the log: the caller names the group type, the codes and the texts. An empty
// group code does nothing, and an empty sub-group falls back to the month, as in "2024 Mar.".
void TvqDefaultDatabase::ORLoggMemberToGroup(int32_t groupType, const String& member,
                                             const String& group, const String& subGroup,
                                             const String& groupDesc, const String& subGroupDesc,
                                             const String& linkDesc, bool exclusive) {
  const DateTexts today = TodayTexts();
  const String code = subGroup.empty() ? today.monthSpace : subGroup;
  if (group.empty()) return;
  RunInTransaction(*this, [&] {
    LogGroup log(*this);
    log.EnsureHead(groupType, group, groupDesc);
    log.EnsureLine(code, subGroupDesc.empty() ? today.monthSpace : subGroupDesc);
    log.EnsureLink(member, linkDesc);
    if (exclusive && !log.AllowsMultiSelection()) {
      // Here the link is ensured first and the others are removed afterwards, so the current
      // LineId must be the one kept. A member linked to sub-groups 3 and 5 and logged to 5 loses
      // 3, while the link to 5 survives with its old description.
      log.DeleteMemberLinks(kGroupLinksByMemberAndHead, S(member), I(log.HeadId()), log.LineId());
    }
  });
}

int32_t TvqDefaultDatabase::ORLoggMemberCareer(const String& number, const String& company,
                                               const String& workplace, const String& jobTitleCode,
                                               int32_t dateFrom, int32_t dateTo,
                                               double workPercentage,
                                               const String& membershipCompany,
                                               const String& workPlaceDivision) {
  TvqTable& careers = tables::ORMemCareerTable(*this);
  // An open career row at the same workplace and company that began before dateFrom already covers
  // the change, so nothing is written, even if the job title or percentage differs. An open row
  // that begins on or after dateFrom goes on to the manager.
  if (FindExact(careers, kCareersByWorkplaceCompanyMemberDateTo,
                {S(workplace), S(company), S(number), I(0)}) &&
      lookups::FieldDate(careers, u"DateFrom") < dateFrom) {
    return 0;
  }
  // The manager is made on first use and kept for later calls, until a new factory is set.
  if (!fORMemberCareerHistoryManager) {
    if (fORMemberCareerHistoryManagerFactory) {
      fORMemberCareerHistoryManager = fORMemberCareerHistoryManagerFactory(*this);
    } else {
      fORMemberCareerHistoryManager = std::make_shared<TORMemberCareerHistoryTableManager>(*this);
    }
  }
  TORMemberCareerHistoryManager& manager = *fORMemberCareerHistoryManager;
  if (!manager.NeedLoadingAndSaving(number, company, workplace, jobTitleCode, dateFrom, dateTo,
                                    workPercentage, membershipCompany, workPlaceDivision)) {
    return 0;
  }
  // The kept manager may have served another member before, so this member's rows are loaded
  // before the item is added. DoExecute then works on the loaded rows and the new item together,
  // and SaveData comes last.
  manager.LoadData(number, false, false);
  manager.AddItem(number, company, workplace, jobTitleCode, dateFrom, dateTo, workPercentage,
                  membershipCompany, workPlaceDivision);
  manager.DoExecute();
  // The caller gets SaveData's own result; the earlier returns of 0 mean that no save was
  // attempted.
  return manager.SaveData();
}

void TvqDefaultDatabase::ORLoggMemberMemberShip(const String& number, int32_t dateFrom,
                                                int32_t dateTo, const String& membershipCompany) {
  // Any open membership of the member ends the call, whichever company it is with, since
  // membershipCompany is not part of the lookup. A change of company is therefore recorded here
  // only once the old row has an end date.
  if (FindExact(tables::ORMemberShipTable(*this), kMembershipsByMemberDateTo, {S(number), I(0)})) {
    return;
  }
  if (!fORMembershipPeriodManager) {
    if (fORMembershipPeriodManagerFactory) {
      fORMembershipPeriodManager = fORMembershipPeriodManagerFactory(*this);
    } else {
      fORMembershipPeriodManager = std::make_shared<TORMembershipPeriodTableManager>(*this);
    }
  }
  TORMembershipPeriodManager& manager = *fORMembershipPeriodManager;
  // The order is the same as for careers: load, add, execute, save. There is no check beforehand
  // whether saving is needed, and the result of SaveData is not passed on.
  manager.LoadData(number);
  manager.AddItem(number, dateFrom, dateTo, 0, membershipCompany);
  manager.DoExecute();
  manager.SaveData();
}

}  // namespace brennic
