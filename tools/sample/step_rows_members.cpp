// The organisation's members and their histories in the old company: a blocked member and a dead
// one, career rows with an ended and an open period at the sample employer's workplace, membership
// periods (the blocked member's ended one and numbered open one, the dead member's), and
// education rows; a member group with a sub-group that links the dead member and a number the
// customer file lacks, and an item group with a sub-group of one item. No step converts them; the
// upgrade keeps their bytes.
#include "platform/datetime.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kMemberRecType = 2;  // a member only
constexpr int32_t kMemberRows = 12001;  // RecordId of the first row of each table
constexpr char16_t kBlockedMember[] = u"7101";
constexpr char16_t kDeadMember[] = u"7102";
constexpr char16_t kEmployer[] = u"C10";  // the workplace rows' employer, workplace 1
const TDateTime kMembersStamped = EncodeDate(2023, 11, 6) + 0.5;

SampleRecord MemberStamped(const char16_t* table, int32_t recordId) {
  return StampedRow(table, kMembersStamped, u"Dóra", recordId);
}

void Members(RecordImages& rows) {
  rows.push_back(MemberStamped(u"ARCUST", kMemberRows)
                     .Text(u"Number", Justified(kBlockedMember))
                     .Text(u"Name", u"Lokaður Félagi")
                     .Integer(u"RecType", kMemberRecType)
                     .Flag(u"Blocked", true)
                     .Text(u"Group", u"A")
                     .Bytes());
  rows.push_back(MemberStamped(u"ARCUST", kMemberRows + 1)
                     .Text(u"Number", Justified(kDeadMember))
                     .Text(u"Name", u"Látinn Félagi")
                     .Integer(u"RecType", kMemberRecType)
                     .Flag(u"Blocked", true)
                     .Flag(u"Dead", true)
                     .Bytes());
}

void Careers(RecordImages& rows) {
  rows.push_back(MemberStamped(u"ORMEMCAH", kMemberRows)
                     .Text(u"Member", Justified(kBlockedMember))
                     .Text(u"Company", Justified(kEmployer))
                     .Text(u"Workplace", Justified(u"1"))
                     .Date(u"DateFrom", 2015, 1, 1)
                     .Date(u"DateTo", 2019, 12, 31)
                     .Float(u"WorkPercentage", 50)
                     .Bytes());
  rows.push_back(MemberStamped(u"ORMEMCAH", kMemberRows + 1)
                     .Text(u"Member", Justified(kBlockedMember))
                     .Text(u"Company", Justified(kEmployer))
                     .Text(u"Workplace", Justified(u"1"))
                     .Date(u"DateFrom", 2020, 1, 1)
                     .Float(u"WorkPercentage", 100)
                     .Integer(u"SalaryLevel", 3)
                     .Bytes());
}

void Memberships(RecordImages& rows) {
  rows.push_back(MemberStamped(u"ORMEMSHP", kMemberRows)
                     .Text(u"Member", Justified(kBlockedMember))
                     .Date(u"DateFrom", 2015, 1, 1)
                     .Text(u"MembershipNumber", Justified(u"501"))
                     .Integer(u"MembershipType", 1)
                     .Bytes());
  rows.push_back(MemberStamped(u"ORMEMSHP", kMemberRows + 2)
                     .Text(u"Member", Justified(kBlockedMember))
                     .Date(u"DateFrom", 2010, 1, 1)
                     .Date(u"DateTo", 2014, 12, 31)
                     .Bytes());
  rows.push_back(MemberStamped(u"ORMEMSHP", kMemberRows + 1)
                     .Text(u"Member", Justified(kDeadMember))
                     .Date(u"DateFrom", 2010, 5, 1)
                     .Date(u"DateTo", 2022, 4, 30)
                     .Integer(u"MembershipType", 3)
                     .Bytes());
}

void Educations(RecordImages& rows) {
  rows.push_back(MemberStamped(u"ORMEMEDU", kMemberRows)
                     .Text(u"Member", Justified(kBlockedMember))
                     .Date(u"DateFrom", 2008, 9, 1)
                     .Date(u"DateTo", 2011, 6, 1)
                     .Text(u"Course", u"RAF")
                     .Text(u"Description", u"Rafvirkjun")
                     .Float(u"Grade1", 8.5)
                     .Bytes());
  rows.push_back(MemberStamped(u"ORMEMEDU", kMemberRows + 1)
                     .Text(u"Member", Justified(kDeadMember))
                     .Date(u"DateFrom", 1990, 9, 1)
                     .Text(u"Description", u"Opið nám")
                     .Bytes());
}

// PERSISTENT: the group types of members and of items.
constexpr int32_t kMemberGroupType = 11, kItemGroupType = 12;
constexpr char16_t kNotACustomer[] = u"7199";

void GroupHeads(RecordImages& rows) {
  rows.push_back(MemberStamped(u"ORGRHEAD", kMemberRows)
                     .Text(u"Group", u"FELAGAR")
                     .Text(u"Description", u"Félagahópar")
                     .Flag(u"IsActive", true)
                     .Integer(u"GroupType", kMemberGroupType)
                     .Bytes());
  rows.push_back(MemberStamped(u"ORGRHEAD", kMemberRows + 1)
                     .Text(u"Group", u"VORUR")
                     .Text(u"Description", u"Vöruhópar")
                     .Flag(u"IsActive", true)
                     .Integer(u"GroupType", kItemGroupType)
                     .Bytes());
}

// A sub-group row has no RecordId: its LineId names it.
void SubGroups(RecordImages& rows) {
  for (int32_t i = 0; i < 2; ++i) {
    rows.push_back(StampedRow(u"ORGRLINE", kMembersStamped, u"Dóra")
                       .Integer(u"HeadId", kMemberRows + i)
                       .Integer(u"SequenceNumber", 1)
                       .Integer(u"LineId", kMemberRows + i)
                       .Text(u"SubGroup", i == 0 ? u"A" : u"V1")
                       .Text(u"Description", i == 0 ? u"Almennir" : u"Vörur 1")
                       .Bytes());
  }
}

// Links name member numbers left-justified, as the link class writes them, items by their codes.
void GroupLinks(RecordImages& rows) {
  const struct {
    int32_t group;
    String member;
  } links[] = {{0, kDeadMember}, {0, kNotACustomer}, {1, u"VERD1"}};
  int32_t sequence = 0;
  for (const auto& link : links) {
    const int32_t position = kMemberRows + sequence++;
    rows.push_back(MemberStamped(u"ORGRLINK", position)
                       .Integer(u"HeadId", kMemberRows + link.group)
                       .Integer(u"SequenceNumber", sequence)
                       .Integer(u"LineId", kMemberRows + link.group)
                       .Text(u"Member", link.member)
                       .Bytes());
  }
}

}  // namespace

void AppendMemberStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARCUST") {
    Members(rows);
  } else if (tableName == u"ORMEMCAH") {
    Careers(rows);
  } else if (tableName == u"ORMEMSHP") {
    Memberships(rows);
  } else if (tableName == u"ORMEMEDU") {
    Educations(rows);
  } else if (tableName == u"ORGRHEAD") {
    GroupHeads(rows);
  } else if (tableName == u"ORGRLINE") {
    SubGroups(rows);
  } else if (tableName == u"ORGRLINK") {
    GroupLinks(rows);
  }
}

}  // namespace brennic::sample
