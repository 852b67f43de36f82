// The member-group lookups that go through a group head to its sub-groups and their member links,
// and the lines of an open remittance journal: each tests its parent first, then searches the
// line on the parent's record id. The line forms answer the line's SequenceNumber, 0 when none.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "foundation/amounts.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// These numbers pick the index that FindExact searches. The values in each call must follow the
// key order of that index, here the head's record id and then the sub-group, so a number and its
// value list change together.
constexpr int32_t kLineByHeadAndSubGroup = 2;
constexpr int32_t kLinkByHeadLineAndMember = 2;
constexpr int32_t kJournalLineByHeadAndSupporter = 2;

// The parent's label, ":" and its key, as a line's not-found caption begins.
String LabelAndKey(const TvqTable& table, const char16_t* field, const String& key) {
  // With the label Group and the key A1 this gives "Group:A1".
  return lookups::FieldLabelCaption(table, field) + u":" + key;
}

}  // namespace

// ORGroupExists leaves the shared head table on the group it found, and the record id read from
// that row selects the sub-groups to search.
bool TvqDefaultDatabase::ORSubGroupExists(int32_t groupType, const String& groupCode,
                                          const String& subGroup, bool raiseIfNot) {
  bool found = ORGroupExists(groupType, groupCode, raiseIfNot);
  TvqTable& heads = tables::ORGroupheadTable(*this);
  // The inner lookup is asked not to raise, so that the error raised here can name both codes, as
  // in "A1/B2" for group A1 and sub-group B2.
  if (found) found = ORSubGroupExists(lookups::FieldInteger(heads, u"RecordId"), subGroup, false);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  return ExistsAnswer(
      found, raiseIfNot,
      [&] {
        return lookups::FieldLabelCaption(heads, u"Group") + u"/" +
               lookups::FieldLabelCaption(lines, u"SubGroup");
      },
      groupCode + u"/" + subGroup);
}

// A missing group gives an empty name and no error, since the group test is made with false.
String TvqDefaultDatabase::ORSubGroupName(int32_t groupType, const String& groupCode,
                                          const String& subGroup) {
  if (!ORGroupExists(groupType, groupCode, false)) return String();
  return ORSubGroupName(lookups::FieldInteger(tables::ORGroupheadTable(*this), u"RecordId"),
                        subGroup);
}

// On success the head and line tables stay on the rows found. ORGrouplinkExists depends on this:
// it reads RecordId and LineId from them straight after the call.
double TvqDefaultDatabase::ORGrouplineExists(int32_t groupType, const String& groupCode,
                                             const String& subGroup, bool raiseIfNot) {
  if (!ORGroupExists(groupType, groupCode, raiseIfNot)) return 0;
  TvqTable& heads = tables::ORGroupheadTable(*this);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  double sequenceNumber = 0;
  if (lookups::FindExact(
          lines, kLineByHeadAndSubGroup,
          {Variant::Integer(lookups::FieldInteger(heads, u"RecordId")), Variant::Str(subGroup)})) {
    sequenceNumber = lookups::FieldFloat(lines, u"SequenceNumber");
  }
  // The answer itself is tested, not the search result, so a line stored with SequenceNumber 0
  // counts as not found. For group A1 the caption reads "Group:A1 SubGroup", given those labels,
  // and the sub-group is passed as the missing key.
  if (sequenceNumber == 0 && raiseIfNot) {
    RaiseNotFound(LabelAndKey(heads, u"Group", groupCode) + u" " +
                      lookups::FieldLabelCaption(lines, u"SubGroup"),
                  subGroup);
  }
  return sequenceNumber;
}

// Only a missing member can raise here. When the group or sub-group is missing the answer is 0
// even if raiseIfNot is true, so a caller that needs that error has to test the parents itself.
double TvqDefaultDatabase::ORGrouplinkExists(int32_t groupType, const String& groupCode,
                                             const String& subGroup, const String& member,
                                             bool raiseIfNot) {
  // A missing group or sub-group is no error of the link.
  if (!IsNonZeroAmount(ORGrouplineExists(groupType, groupCode, subGroup, false))) return 0;
  TvqTable& heads = tables::ORGroupheadTable(*this);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  TvqTable& links = tables::ORGrouplinkTable(*this);
  double sequenceNumber = 0;
  // Both ids come from the rows that ORGrouplineExists has just left current. A call in between
  // that moves either table would make this search look under another sub-group.
  if (lookups::FindExact(
          links, kLinkByHeadLineAndMember,
          {Variant::Integer(lookups::FieldInteger(heads, u"RecordId")),
           Variant::Integer(lookups::FieldInteger(lines, u"LineId")), Variant::Str(member)})) {
    sequenceNumber = lookups::FieldFloat(links, u"SequenceNumber");
  }
  if (sequenceNumber == 0 && raiseIfNot) {
    RaiseNotFound(LabelAndKey(heads, u"Group", groupCode) + u" " +
                      LabelAndKey(lines, u"SubGroup", subGroup) + u" " +
                      lookups::FieldLabelCaption(links, u"Member"),
                  member);
  }
  return sequenceNumber;
}

// The journal's record id is the caller's headId, so it goes straight into the line key and no
// field of the head row is read.
double TvqDefaultDatabase::ORJLineExists(int32_t headId, const String& supporter, bool raiseIfNot) {
  TvqTable& heads = tables::ORJournalHeadTable(*this);
  TvqTable& lines = tables::ORJournalLineTable(*this);
  double sequenceNumber = 0;
  // The head is tested first, and the lines are not searched when it is missing.
  if (ORJHeadExists(headId, raiseIfNot) &&
      lookups::FindExact(lines, kJournalLineByHeadAndSupporter,
                         {Variant::Integer(headId), Variant::Str(supporter)})) {
    sequenceNumber = lookups::FieldFloat(lines, u"SequenceNumber");
  }
  if (sequenceNumber == 0 && raiseIfNot) {
    RaiseNotFound(LabelAndKey(heads, u"RecordId", IntToStr(headId)) + u" " +
                      lookups::FieldLabelCaption(lines, u"Supporter"),
                  supporter);
  }
  return sequenceNumber;
}

}  // namespace brennic
