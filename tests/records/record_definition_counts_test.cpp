// The committed record definitions as a whole: how many classes each module has, how they end,
// which properties declare them, their leading groups, their fields and their tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/case_fold.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"

namespace brennic {
namespace {

// Pins totals over the whole set of record definitions, so that a class or field added, lost or
// changed shows up as a changed number. The tests walk AllRecordDefinitions, sort each definition
// into counters and check rules that must hold for every one; the first also counts module by
// module. Several totals depend on each other, so an intended change to the data usually means
// adjusting more than one of them.
TEST(RecordDefinitionCounts, ClassesPerModule) {
  const std::map<std::u16string_view, size_t> expected = {
      {u"gl", 39},  {u"ar", 62},     {u"ap", 33},    {u"so", 46}, {u"in", 55},
      {u"pr", 71},  {u"pj", 18},     {u"or", 64},    {u"me", 40}, {u"em", 43},
      {u"ge", 103}, {u"gebase", 58}, {u"system", 89}};
  std::map<std::u16string_view, size_t> actual;
  for (const RecordDefinitionModule& module : RecordDefinitionModules()) {
    actual[module.name] = module.definitions.size();
  }
  // Comparing whole maps also catches a module that is missing or new. The thirteen counts add up
  // to the 721 checked next.
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(AllRecordDefinitions().size(), 721u);
}

TEST(RecordDefinitionCounts, EndMarkersAndLastFields) {
  size_t endMarkers = 0, endInFiller = 0, endInMemo = 0;
  for (const RecordDefinition* d : AllRecordDefinitions()) {
    ASSERT_FALSE(d->fields.empty());
    // The branches exclude each other, so a class with an end marker is not counted again by its
    // last field. The three totals make 648; the other 73 classes end in some other field without
    // a marker.
    if (d->hasEndMarker) {
      ++endMarkers;
    } else if (d->fields.back() == u"Filler") {
      ++endInFiller;
    } else if (d->fields.back() == u"TheMemo") {
      ++endInMemo;
    }
    // The marker is told by the flag alone; its name must not take up a field slot.
    for (std::u16string_view field : d->fields) EXPECT_NE(field, kEndMarkerFieldName);
  }
  EXPECT_EQ(endMarkers, 542u);
  EXPECT_EQ(endInFiller, 89u);
  EXPECT_EQ(endInMemo, 17u);
}

TEST(RecordDefinitionCounts, DeclaringProperties) {
  size_t both = 0, tableOnly = 0, neither = 0;
  std::vector<std::u16string_view> fillerOnly;
  for (const RecordDefinition* d : AllRecordDefinitions()) {
    const bool table = !d->tableNameProperty.empty(), filler = !d->fillerProperty.empty();
    if (table && filler) ++both;
    if (table && !filler) ++tableOnly;
    if (!table && filler) fillerOnly.push_back(d->name);
    // The four outcomes cover every class: 513 with both properties, 120 with a table only, 87
    // with neither and 1 with a filler only, 721 in all.
    if (!table && !filler) ++neither;
    // Every declared property reads back as the table name or a filler of at least one byte.
    EXPECT_EQ(PhysicalTableName(*d), d->tableNameProperty);
    if (filler) {
      EXPECT_GT(FillerSize(*d), 0) << ToUtf8(d->name);
    }
  }
  EXPECT_EQ(both, 513u);
  EXPECT_EQ(tableOnly, 120u);
  EXPECT_EQ(neither, 87u);
  // Stops the test on another count, since the next line reads element 0.
  ASSERT_EQ(fillerOnly.size(), 1u);
  EXPECT_EQ(fillerOnly[0], u"LoggedInHistoryLineObject");
  EXPECT_EQ(FillerSize(*FindRecordDefinition(u"LoggedInHistoryLineObject")), 50);
}

TEST(RecordDefinitionCounts, LeadingGroupsAndFields) {
  std::map<LeadingGroup, size_t> groups;
  size_t listedFields = 0, slots = 0;
  for (const RecordDefinition* d : AllRecordDefinitions()) {
    ++groups[d->leadingGroup];
    const auto lead = LeadingGroupFields(d->leadingGroup);
    // Must come before the loop and the subtraction: a shorter list would be read past its end,
    // and the unsigned difference would wrap round.
    ASSERT_GE(d->fields.size(), lead.size());
    for (size_t i = 0; i < lead.size(); ++i) EXPECT_EQ(d->fields[i], lead[i]) << i;
    listedFields += d->fields.size() - lead.size();
    slots += d->fields.size();
  }
  const std::map<LeadingGroup, size_t> expected = {{LeadingGroup::kStandard, 532},
                                                   {LeadingGroup::kHead, 43},
                                                   {LeadingGroup::kTypedHead, 25},
                                                   {LeadingGroup::kLine, 94},
                                                   {LeadingGroup::kNone, 27}};
  EXPECT_EQ(groups, expected);
  EXPECT_EQ(listedFields, 11734u);
  // Counts the leading fields too, so 16503 less the 11734 listed ones leaves 4769 that come from
  // the groups.
  EXPECT_EQ(slots, 16503u);
}

TEST(RecordDefinitionCounts, TableNamesAreDistinctAndNoClassNamesAFieldTwice) {
  std::set<String> tables;
  size_t declared = 0;
  for (const RecordDefinition* d : AllRecordDefinitions()) {
    if (!d->tableNameProperty.empty()) {
      ++declared;
      // Names are folded first, so two that differ only in case count as one and leave the set
      // smaller than declared.
      tables.insert(FoldCaseLatin1(d->tableNameProperty));
    }
    std::set<String> fields;
    for (std::u16string_view field : d->fields) {
      EXPECT_TRUE(fields.insert(FoldCaseLatin1(field)).second)
          << ToUtf8(field) << " twice in " << ToUtf8(d->name);
    }
  }
  // The 513 classes with both properties and the 120 with a table only.
  EXPECT_EQ(declared, 633u);
  EXPECT_EQ(tables.size(), 633u);
}

TEST(RecordDefinitionCounts, ClassNamesAreUniqueAndFoundWhateverTheirCase) {
  std::set<String> names;
  for (const RecordDefinition* d : AllRecordDefinitions()) {
    EXPECT_TRUE(names.insert(FoldCaseLatin1(d->name)).second);
    EXPECT_TRUE(d->name.ends_with(u"Object"));
    EXPECT_FALSE(d->boundBy.empty());
  }
  // The results are compared as pointers: both spellings must lead to one and the same definition.
  EXPECT_EQ(FindRecordDefinition(u"glaccountobject"), FindRecordDefinition(u"GLAccountObject"));
  EXPECT_EQ(FindRecordDefinition(u"NoSuchObject"), nullptr);
}

}  // namespace
}  // namespace brennic
