// Table layouts from ".TAB" and ".VIE" files.
#include "db/table_tab_filer.h"

#include <gtest/gtest.h>

#include "db/database_error.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::TabRecord;
using test::ViewRecord;

class TabFiles : public ::testing::Test {
 protected:
  // Two fields at 0 and 4, as most tests want them.
  void WriteTwoFields() {
    test::WriteTabFile(tab, {TabRecord(u"RECORDID", 1004, 0, 4), TabRecord(u"NAME", 1018, 4, 41)});
  }
  std::unique_ptr<TTableTabFiler> Load(bool skipDisplayLabel = false) {
    return std::make_unique<TTableTabFiler>(tab, skipDisplayLabel, 0, nullptr);
  }
  // Declared before the two paths because members are initialised in order of declaration and both
  // paths are built from it.
  test::TempDir dir;
  String tab = dir.File(u"ARCUST.TAB");
  String vie = dir.File(u"ARCUST.VIE");
};

// Gives the number and text of the error the constructor raises, or 0 and an empty text when the
// files load. Other exception types pass through and fail the test.
std::pair<int32_t, String> LoadError(const String& tab) {
  try {
    TTableTabFiler filer(tab, false, 0, nullptr);
  } catch (const EvqDatabaseError& e) {
    return {e.ErrorNumber(), e.Message()};
  }
  return {0, String()};
}

TEST_F(TabFiles, WithoutViewsFieldsAreHiddenAndLabelledByTheirName) {
  WriteTwoFields();
  // The first pass has no view file. The second writes one but asks for labels to be skipped, and
  // must give the same result: the table's name and language 77 from record 0 are not taken over.
  for (bool skip : {false, true}) {
    if (skip) test::WriteVieFile(vie, {ViewRecord(u"Viðskiptamenn", 0, 4, 10, 77)});
    auto filer = Load(skip);
    ASSERT_EQ(filer->FieldCount(), 2);
    const TTableTabFieldDef& name = filer->Items(1);
    // With no view the label is the field name NAME itself, and a label equal to its name is shown
    // with its later letters lowered. FieldName keeps its capitals.
    EXPECT_EQ(name.DisplayLabel, u"Name");
    EXPECT_EQ(name.FieldName, u"NAME");
    EXPECT_FALSE(name.Visible);
    EXPECT_EQ(name.DisplayWidth, 0);
    EXPECT_EQ(name.FieldType, ftString);
    EXPECT_EQ(name.PERType, 1018);
    EXPECT_EQ(name.RecOffset, 4);
    EXPECT_EQ(name.FieldSize, 41);
    EXPECT_TRUE(name.Active);
    EXPECT_EQ(filer->TableDisplayName(), u"");
    EXPECT_EQ(filer->TableLangId(), 0);
  }
}

TEST_F(TabFiles, ViewRecordsLabelTheFieldsOfTheirPlace) {
  WriteTwoFields();
  // The numbers are offset, size, display width and language. Nafn and Heiti both describe the
  // field at offset 4, so NAME gets width 30 and language 5 from the first and nothing from the
  // second.
  test::WriteVieFile(vie, {ViewRecord(u"Viðskiptamenn", 0, 4, 10, 77),
                           ViewRecord(u"Nafn", 4, 41, 30, 5), ViewRecord(u"Heiti", 4, 41, 20, 6)});
  auto filer = Load();
  EXPECT_EQ(filer->TableDisplayName(), u"Viðskiptamenn");
  EXPECT_EQ(filer->TableLangId(), 77);
  // Record 0 names the table and also labels the field of its place.
  EXPECT_EQ(filer->Items(0).DisplayLabel, u"Viðskiptamenn");
  const TTableTabFieldDef& name = filer->Items(1);  // the first of two views of one place
  EXPECT_EQ(name.DisplayLabel, u"Nafn");
  EXPECT_EQ(name.DisplayWidth, 30);
  EXPECT_EQ(name.FieldLanguageId, 5);
  EXPECT_TRUE(name.Visible);
}

TEST_F(TabFiles, AnUnfinishedRecordAndEmptyRecordsAddNothing) {
  // Two of the four records are dropped, one for its blank name and one for its size of 0. The
  // last argument leaves one byte after the records, too little for another.
  test::WriteTabFile(tab,
                     {TabRecord(u"RECORDID", 1004, 0, 4), TabRecord(u"NAME", 1018, 4, 41),
                      TabRecord(u"  ", 1018, 45, 4), TabRecord(u"EMPTY", 1018, 49, 0)},
                     1);
  EXPECT_EQ(Load()->FieldCount(), 2);
  test::WriteTabFile(tab, {TabRecord(u"RECORDID", 1004, 0, 4), TabRecord(u"NAME", 1018, 4, 41)},
                     1);  // 205 bytes: two records
  EXPECT_EQ(Load()->FieldCount(), 2);
}

TEST_F(TabFiles, FailuresNameTheFileAndTheirCause) {
  // This has to run before WriteTwoFields, while the definition file does not exist yet.
  const auto [missing, missingText] = LoadError(tab);
  EXPECT_EQ(missing, kErrTableDef);
  EXPECT_NE(missingText.find(u"\nTabledef file not exists \"" + tab + u"\""), String::npos);
  WriteTwoFields();
  // A view file that is there but unusable is an error, even when empty, whereas an absent one is
  // accepted. The message names the view file, not the definition file.
  for (size_t size : {0, 1, 148}) {
    test::WriteBytes(vie, std::string(size, 'x'));
    const auto [number, message] = LoadError(tab);
    EXPECT_EQ(number, kErrOpenTabledef) << size;
    EXPECT_NE(message.find(u"\nError opening tabledef-vie file \"" + vie + u"\" - "), String::npos)
        << ToUtf8(message);
  }
  // The broken view file is removed so that the next error can come from the definition file
  // alone.
  DeleteFileAt(vie);
  test::WriteTabFile(tab, {TabRecord(u"ODD", 999, 0, 4)});
  const auto [number, message] = LoadError(tab);
  EXPECT_EQ(number, kErrOpenTabledef);
  EXPECT_NE(message.find(u"Error opening tabledef file \"" + tab + u"\" - "), String::npos);
  EXPECT_NE(message.find(u"Field type error [999]"), String::npos) << ToUtf8(message);
}

// An empty name is not treated as a missing file: nothing is raised and the filer starts without
// fields.
TEST(TabFiler, AnEmptyNameGivesAnEmptyFiler) {
  TTableTabFiler filer(String(), false, 0, nullptr);
  EXPECT_EQ(filer.FieldCount(), 0);
}

TEST(TabFiler, OnlyALabelExactlyEqualToTheNameIsCapitalised) {
  struct Case {
    const char16_t *label, *name, *shown;
  } cases[] = {{u"CUSTOMERNAME", u"CUSTOMERNAME", u"Customername"},
               {u"CustomerName", u"CUSTOMERNAME", u"CustomerName"},
               {u"ÞÓRÐUR", u"ÞÓRÐUR", u"ÞÓrÐur"},  // only ASCII letters are lowered
               {u"Nafn", u"NAME", u"Nafn"}};
  TTableTabFiler filer;
  for (const Case& c : cases) {
    // All four entries have offset 0. Add does not merge them, so they can be read back by index
    // in the order they were added.
    filer.Add(c.label, 0, true, c.name, 4, ftString, 1018, 0, 0, false, true, 0, 0, false);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(filer.Items(static_cast<int>(i)).DisplayLabel, cases[i].shown) << i;
  }
}

TEST(TabFiler, AddPassesOverBlankNamesAndSizeZero) {
  TTableTabFiler filer;
  // A name of blanks and tabs counts as empty, and the next entry fails on its size of 0. Both had
  // offset 0, so FieldByOffset(0) finding nothing confirms that neither was kept.
  filer.Add(u"x", 0, true, u" \t", 4, ftString, 1018, 0, 0, false, true, 0, 0, false);
  filer.Add(u"x", 0, true, u"NAME", 0, ftString, 1018, 0, 0, false, true, 0, 0, false);
  filer.Add(u"x", 0, true, u" NAME ", 4, ftString, 1018, 8, 0, false, true, 0, 0, false);
  ASSERT_EQ(filer.FieldCount(), 1);
  EXPECT_EQ(filer.Items(0).FieldName, u" NAME ");  // blanks kept
  EXPECT_EQ(filer.FieldByOffset(8), &filer.Items(0));
  EXPECT_EQ(filer.FieldByOffset(0), nullptr);
  // With one field the valid index is 0. The checks take the first index past the end and the
  // first one below the start.
  EXPECT_THROW(filer.Items(1), Exception);
  EXPECT_THROW(filer.Items(-1), Exception);
}

TEST(TabFiler, AsTableFieldDefRecCutsToTheRecordsWidths) {
  TTableTabFieldDef def;
  def.FieldName = String(35, u'A');
  def.PERType = 1018;
  // 70000 - 65536 = 4464 is what remains in 16 bits. The caption is cut in the same silent way,
  // from 35 characters to 30.
  def.RecOffset = 70000;  // truncated to 16 bits
  def.FieldSize = 41;
  def.IsArray = true;
  def.ComboKey = 12;
  const TTableFieldDefRec rec = def.AsTableFieldDefRec();
  EXPECT_EQ(CaptionText(rec.Caption), String(30, u'A'));
  // Packed members are copied before they are compared.
  EXPECT_EQ(int{rec.TypeOfField}, 1018);
  EXPECT_EQ(int{rec.OffsetOfField}, static_cast<int16_t>(70000));
  EXPECT_EQ(int{rec.SizeOfField}, 41);
  EXPECT_EQ(int{rec.IsArrayElement}, 1);
  EXPECT_EQ(int{rec.ComboTypeKey}, 12);
  EXPECT_EQ(int{rec.FirstIndex}, 0);
}

}  // namespace
}  // namespace brennic
