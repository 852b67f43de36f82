// The organisation's members and their histories in the old company: a blocked member and a dead
// one, career rows with an ended and an open period at the sample employer's workplace, membership
// periods of which one holds a membership number, and education rows. No step converts them; the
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
  }
}

}  // namespace brennic::sample
