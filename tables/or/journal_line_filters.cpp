// The remittance lines' validation and their record filters by member period and head period.
#include <algorithm>
#include <limits>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: settings, group type and keys the line checks and filters read.
constexpr int32_t kAllowSameMemberTwice = 24873;
constexpr int32_t kWarnMemberNotInGroup = 24743;
constexpr int32_t kMemberGroups = 11;
constexpr int32_t kHeadsByDateTo = 12;
constexpr int32_t kManualJournal = 0;

bool AmountIsZero(double amount) { return amount > -0.00001 && amount < 0.00001; }

}  // namespace

// The base class checks run for every line, the rest only for lines not yet posted. Failures are
// gathered in messages and raised together at the end, so one save can report several fields;
// warnings go to warningMessage and do not stop it.
void TTableORJournalLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  if (IsPostedTable()) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ORJournalLineObject& line = *Obj();
  ORJournalHeadObject& head = *HeadMaster().Obj();
  TValidationMessages messages(*this);
  TvqField* supporter = line.Supporter();
  const String member = supporter->GetAsString();
  if (head.JournalCreateType()->GetAsInteger() == kManualJournal) {
    const double sequence =
        company.ORJLineExists(head.RecordId()->GetAsInteger(), member, false);
    if (!AmountIsZero(sequence) && sequence != line.SequenceNumber()->GetAsFloat()) {
      const String text =
          supporter->DisplayLabel() + u" " +
          FormatCatalogMessage(u"er þegar skráður á þessa skilagrein.", {}, 3022774);
      // Setting value 0 refuses the second line; another value only warns about it.
      if (company.GetGeCtrlNumber(kAllowSameMemberTwice) == 0) {
        messages.FailFormatted(text, supporter);
      } else {
        messages.Warn(text, warningMessage, supporter);
      }
    }
    // One slot with an amount is enough, and a negative amount counts as filled. Heads of another
    // create type skip this check and the duplicate check above.
    bool allZero = true;
    for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
      allZero = allZero && AmountIsZero(GetFundsAmount(slot));
    }
    if (allZero) {
      messages.Warn(FormatCatalogMessage(u"Fylla þarf út einhvern sjóð.", {}, 3022776),
                    warningMessage, nullptr);
    }
  }
  if (line.JobRatio()->GetAsFloat() < 0) {
    messages.FailFormatted(line.JobRatio()->DisplayLabel() + u" " +
                               FormatCatalogMessage(u"má ekki vera mínus tala.", {}, 3022775),
                           line.JobRatio());
  }
  // A subgroup typed with a leading blank is taken as it stands.
  const struct {
    TvqField* subGroup;
    TvqField* group;
    int32_t messageId;
  } subGroups[] = {{line.SubGroup1(), head.Group1(), 3024888},
                   {line.SubGroup2(), head.Group2(), 3024889}};
  for (const auto& s : subGroups) {
    const String code = s.subGroup->GetAsString();
    // An empty subgroup is optional and passes. The code " 12" differs from its trimmed form "12"
    // and is skipped; "12" itself must exist under the group named on the head.
    if (code.empty() || TrimLeftChar(code, u' ') != code) continue;
    const String group = s.group->GetAsString();
    if (company.ORSubGroupExists(kMemberGroups, group, code, false)) continue;
    messages.Fail(u"%s \"%s\" er ekki til í yfirhóp %s",
                  FormatArgs{s.subGroup->DisplayLabel(), s.subGroup->GetText(true), group},
                  s.messageId, s.subGroup);
  }
  if (!company.ORMemberValidInOrJournal(member, IsPostedTable())) {
    messages.FailFormatted(
        supporter->DisplayLabel() + u" " + FormatCatalogMessage(u"er ekki til.", {}, 3022777),
        supporter);
  }
  if (company.GetGeCtrlNumber(kWarnMemberNotInGroup) == 1) {
    const String group = company.ORMembershipCompanyGroupHead();
    const String membershipCompany = head.MembershipCompany()->GetAsString();
    // Without a configured group head there is nothing to compare with, so the member is not
    // tested.
    if (!group.empty() &&
        !company.ORMemberInGroup(kMemberGroups, member, membershipCompany, group)) {
      messages.Warn(FormatCatalogMessage(u"Félagi %s er ekki í hópnum %s.",
                                         {supporter->GetText(true), membershipCompany}, 3024129),
                    warningMessage, supporter);
    }
  }
  // Supporter is a right-justified field, so its leading blanks are stripped before the number is
  // tested.
  if (company.CheckMembersSIDNumberinInput() &&
      !IsValidIdNumber(ToAnsi(TrimLeftChar(member, u' ')))) {
    messages.FailFormatted(
        supporter->DisplayLabel() + u" " +
            FormatCatalogMessage(u"kennitalan \"%s\" er ekki lögleg.", {supporter->GetText(true)},
                                 3022924),
        supporter);
  }
  messages.RaiseIfAny();
}

// --- record filters ---

// One handler in front of the table's earlier one: it tests whichever of the two filters is on
// and then asks the earlier handler, whose answer it keeps.
void TTableORJournalLine::ChainFilters() {
  const bool wanted = fFromDateOn || fHeadIds != nullptr;
  // Installing twice would store this table's own handler as the earlier one, and it would then
  // call itself without end.
  if (wanted == fFiltersInstalled) return;
  if (!wanted) {
    fFiltersInstalled = false;
    SetOnFilterRecord(std::move(fEarlierFilter));
    fEarlierFilter = nullptr;
    return;
  }
  fEarlierFilter = OnFilterRecord;
  fFiltersInstalled = true;
  // The handler reads the dates and the id set through this at each call, so a changed filter
  // value needs the records read again but no new handler.
  SetOnFilterRecord([this](DataSetCore& dataSet, bool& accept) {
    ORJournalLineObject& line = *Obj();
    // Dates are compared as unsigned packed values; a line starting exactly on fFromDate stays in.
    if (fFromDateOn &&
        static_cast<uint32_t>(line.DateFrom()->GetAsInteger()) < fFromDate) {
      accept = false;
    }
    if (accept && fHeadIds != nullptr &&
        fHeadIds->count(line.HeadId()->GetAsInteger()) == 0) {
      accept = false;
    }
    // Asked only while the record is still accepted, so the earlier handler cannot bring back a
    // line rejected here.
    if (accept && fEarlierFilter) fEarlierFilter(dataSet, accept);
  });
}

// The member only decides whether the date filter is on; its value is neither stored nor compared
// with the lines.
void TTableORJournalLine::PrepareFilterHeadPeriodFilter(const String& member, uint32_t fromDate) {
  if (!member.empty()) {
    fFromDateOn = true;
    fFromDate = fromDate;
  } else {
    fFromDateOn = false;
    fFromDate = 0;
  }
  // A filter already in front whose state changed reads the records again.
  if (fFiltersInstalled && (fFromDateOn || fHeadIds != nullptr)) {
    SetOnFilterRecord(OnFilterRecord);
  }
  ChainFilters();
}

// Collects the ids of the heads whose DateTo lies in the period and which carry fundCode, then
// lets only their lines through. Heads 7, 12 and 9 give minHeadId 7 and maxHeadId 12. With no
// match the minimum stays above the maximum and the empty set rejects every line; with both dates
// zero the filter is removed instead.
void TTableORJournalLine::PrepareFilterHeadPeriodFilter(const String& fundCode, uint32_t fromDate,
                                                        uint32_t toDate, int32_t& minHeadId,
                                                        int32_t& maxHeadId) {
  minHeadId = std::numeric_limits<int32_t>::max();
  maxHeadId = 0;
  if (fromDate == 0 && toDate == 0) {
    fHeadIds.reset();
    ChainFilters();
    return;
  }
  auto ids = std::make_unique<std::set<int32_t>>();
  TTableORJournalHead& heads = OwnHeadTable();
  ORJournalHeadObject& head = *heads.Obj();
  heads.SetAllFields(false);
  // HeadMaster uses this same private head table, so the full field set and the unrestricted range
  // must come back even when the walk raises.
  RestoreOnExit restore([&heads] {
    heads.SetAllFields(true);
    heads.CancelRange();
  });
  head.RecordId()->SetActive(true);
  if (!fundCode.empty()) {
    // The fund codes are read only when there is a code to compare them with.
    for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) heads.GetFundId(slot)->SetActive(true);
  }
  // The index is chosen before the range, because the two date bounds apply to its first key
  // field, DateTo.
  heads.SetIndexNumber(kHeadsByDateTo);
  heads.SetRange({Variant::UInt32(fromDate)}, {Variant::UInt32(toDate)});
  for (heads.First(); !heads.Eof(); heads.Next()) {
    bool carries = fundCode.empty();
    for (int32_t slot = 1; !carries && slot <= kJournalFundSlots; ++slot) {
      carries = CompareTextIcelandic(heads.GetFundId(slot)->GetAsString(), fundCode) == 0;
    }
    if (!carries) continue;
    const int32_t id = head.RecordId()->GetAsInteger();
    ids->insert(id);
    minHeadId = std::min(minHeadId, id);
    maxHeadId = std::max(maxHeadId, id);
  }
  // Read before ChainFilters can change it: a handler installed only now starts with the new set.
  const bool wasOn = fFiltersInstalled;
  fHeadIds = std::move(ids);
  // A filter already in front reads the records again with the new set.
  if (wasOn) SetOnFilterRecord(OnFilterRecord);
  ChainFilters();
}

}  // namespace brennic
