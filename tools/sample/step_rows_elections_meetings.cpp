// A ballot of the old company with one question, its answer option and one voter (the blocked
// member), and a committee meeting with two application lines. No step converts them; the
// upgrade keeps their bytes.
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of their own, after the member rows' 12001 on.
constexpr int32_t kBallot = 12101, kQuestion = 12102, kVoter = 12103, kMeeting = 12104;
// Shared by the ballot and its voter row, so both carry the same VoterType.
constexpr int32_t kElectionVoterType = 11;
// Kept without padding; the voter row and the meeting's Moderator both pass it through Justified
// before storing it.
constexpr char16_t kVoterMember[] = u"7101";
const TDateTime kElectionStamped = EncodeDate(2023, 11, 7) + 0.5;

// For rows with a fixed record id. The line rows of both groups call StampedRow directly without
// an id, since they are tied to their head by HeadId and LineId.
SampleRecord ElectionStamped(const char16_t* table, int32_t recordId) {
  return StampedRow(table, kElectionStamped, u"Dóra", recordId);
}

void BallotRows(const String& tableName, RecordImages& rows) {
  // BallotId is a text column in the question and voter rows, so the id is written as "12101"; the
  // answer option's HeadId holds the question's id as an integer.
  const String ballot = IntToStr(kBallot);
  if (tableName == u"ORELBALL") {
    rows.push_back(ElectionStamped(u"ORELBALL", kBallot)
                       .Text(u"Title", u"Stjórnarkjör")
                       .Float(u"DateFrom", EncodeDate(2023, 12, 1) + 0.5)
                       .Float(u"DateTo", EncodeDate(2023, 12, 8) + 0.5)
                       .Integer(u"VoterType", kElectionVoterType)
                       .Integer(u"Status", 1)
                       .Bytes());
  } else if (tableName == u"ORELHEAD") {
    // LineCounter 1 matches the single answer row below, whose LineId is 1; another option needs
    // the counter raised with it.
    rows.push_back(ElectionStamped(u"ORELHEAD", kQuestion)
                       .Integer(u"LineCounter", 1)
                       .Integer(u"HeadSequence", 1)
                       .Text(u"BallotId", ballot)
                       .Text(u"Title", u"Formaður")
                       .Bytes());
  } else if (tableName == u"ORELLINE") {
    SampleRecord option = StampedRow(u"ORELLINE", kElectionStamped, u"Dóra");
    rows.push_back(option.Integer(u"HeadId", kQuestion)
                       .Integer(u"SequenceNumber", 1)
                       .Integer(u"LineId", 1)
                       .Text(u"Answer", u"Anna")
                       .Bytes());
  } else if (tableName == u"ORELVOTR") {
    rows.push_back(ElectionStamped(u"ORELVOTR", kVoter)
                       .Text(u"BallotId", ballot)
                       .Text(u"Number", Justified(kVoterMember))
                       .Integer(u"VoterType", kElectionVoterType)
                       .Bytes());
  }
}

void MeetingRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ORMEETHE") {
    rows.push_back(ElectionStamped(u"ORMEETHE", kMeeting)
                       .Integer(u"LineCounter", 2)
                       .Integer(u"MeetingNumber", 1)
                       .Text(u"Description", u"Stjórnarfundur")
                       .Text(u"Moderator", Justified(kVoterMember))
                       .Bytes());
  } else if (tableName == u"ORMEETLI") {
    // Runs as often as the head's LineCounter of 2 says. The lines get ApplicationNumber 9001 and
    // 9002.
    for (int32_t line = 1; line <= 2; ++line) {
      SampleRecord row = StampedRow(u"ORMEETLI", kElectionStamped, u"Dóra");
      std::vector<uint8_t> bytes = row.Integer(u"HeadId", kMeeting)
                                       .Integer(u"SequenceNumber", line)
                                       .Integer(u"LineId", line)
                                       .Integer(u"ApplicationNumber", 9000 + line)
                                       .Integer(u"StatusBefore", 0)
                                       .Integer(u"StatusAfter", 3)
                                       .Bytes();
      // Works on the local copy of the finished bytes and has to come before push_back, which
      // copies them: a number put in afterwards would not reach the stored row.
      PutLineFixedNumber(u"ORMEETLI", bytes, static_cast<uint32_t>(line));
      rows.push_back(bytes);
    }
  }
}

}  // namespace

// Both helpers get every table name and test it themselves. Their names do not overlap, so at most
// one of them adds rows, and an unknown table adds none.
void AppendElectionMeetingStepRows(const String& tableName, RecordImages& rows) {
  BallotRows(tableName, rows);
  MeetingRows(tableName, rows);
}

}  // namespace brennic::sample
