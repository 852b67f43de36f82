// The raw files of an assessment kept in a folder or as blobs: they reload to the same lines in
// the encoding they came in, all five or none are stored, and an assessment number that is not
// 7 digits never becomes part of a path or a blob name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/property_tax_files.h"
#include "support/raised_message.h"
#include "support/temp_dir.h"
#include "tables/gl/property_tax/csv_text_lines.h"
#include "tables/property_tax_fixture.h"
#include "tables/property_tax_messages.h"

namespace brennic::test {
namespace {

using test_support::PropertyTaxFiles;
using test_support::SmallAssessment;

// Saves, looks for and reloads the five lists of an assessment through TFastegjController, against
// a temporary folder or the blobs of the test company. The fixture puts the folder in the
// company's settings, and a test picks the storage with the option number: 1 is the folder, 2 the
// blobs, 0 stores nothing and 3 is refused. A save is judged by reloading it, by the bytes on disk
// and by counting what is left in the folder or the blob head table. Failures are read as text
// through RaisedMessage.
constexpr int32_t kCsvStorageOption = 16410;
constexpr int32_t kCsvFolder = 20670;

namespace fs = std::filesystem;

class PropertyTaxStorage : public PropertyTaxTest {
 protected:
  PropertyTaxStorage() {
    // The last character is cut off below, so Path() has to end with its separator: "/tmp/ab/" is
    // stored as "\tmp\ab". The controller must turn the slashes and add the closing one itself for
    // its files to land in this folder.
    const String path = folder.Path();
    // The folder as a user may type it, with back slashes and without the closing one.
    String typed = path.substr(0, path.size() - 1);
    for (char16_t& ch : typed) {
      if (ch == u'/') ch = u'\\';
    }
    database->SetGeCtrlString(kCsvFolder, typed);
  }
  // The five lists have one type, so the compiler does not notice two of them swapped. The order
  // d, f, g, gbr, gjoldteg must be the same here and in Load.
  void Save(TFastegjController& c, const String& number, int32_t id, const PropertyTaxFiles& f) {
    c.SaveAll5CsvStringLists(number, id, f.d, f.f, f.g, f.gbr, f.gjoldteg);
  }
  PropertyTaxFiles Load(TFastegjController& c, const String& number, int32_t id) {
    PropertyTaxFiles f;
    c.LoadAll5CsvStringLists(number, id, f.d, f.f, f.g, f.gbr, f.gjoldteg);
    return f;
  }
  // Counts every entry directly in the folder, directories and leftover temporaries included, so a
  // half-finished save shows up in the number.
  size_t FilesInFolder() const {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(ToUtf8(folder.Path()))) {
      ++count;
    }
    return count;
  }

  TempDir folder;
  PropertyTaxMessages messages;
};

// Both arrays name the lists in the same order, and the loop bound of 5 has to follow them if a
// list is added.
void ExpectSameLists(const PropertyTaxFiles& a, const PropertyTaxFiles& b) {
  const TCsvStringList* left[] = {&a.gjoldteg, &a.g, &a.f, &a.gbr, &a.d};
  const TCsvStringList* right[] = {&b.gjoldteg, &b.g, &b.f, &b.gbr, &b.d};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(left[i]->Lines, right[i]->Lines);
    EXPECT_EQ(left[i]->Encoding, right[i]->Encoding);
  }
}

TEST_F(PropertyTaxStorage, StoredFilesReloadToTheSameLinesInTheirEncoding) {
  const struct {
    const char* name;
    int32_t option;
    TCsvEncoding encoding;
  } cases[] = {
      {"a folder, cp1252", 1, TCsvEncoding::Ansi},
      {"a folder, UTF-8 with its mark", 1, TCsvEncoding::Utf8},
      {"blobs, cp1252", 2, TCsvEncoding::Ansi},
      {"blobs, UTF-8 with its mark", 2, TCsvEncoding::Utf8},
      {"blobs, UTF-16", 2, TCsvEncoding::Utf16LE},
  };
  const int32_t id = AddAssessment(u"2024001");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kCsvStorageOption, c.option);
    PropertyTaxFiles files = SmallAssessment(u"2024001");
    for (TCsvStringList* list : {&files.gjoldteg, &files.g, &files.f, &files.gbr, &files.d}) {
      list->Encoding = c.encoding;
    }
    TFastegjController controller(messages);
    // Asked under id + 1, because blobs of the earlier blob cases may still be stored under id.
    // File names such as 2024001_f.csv hold no id, so in the folder the answer is false only while
    // no files are left there.
    EXPECT_FALSE(controller.All5SavedStringListsExist(u"2024001", id + 1));
    Save(controller, u"2024001", id, files);
    EXPECT_TRUE(controller.All5SavedStringListsExist(u"2024001", id));
    ExpectSameLists(Load(controller, u"2024001", id), files);
    if (c.option == 1) {
      // Reads the file past the controller, since a save and a load that made the same encoding
      // mistake would still agree with each other.
      std::ifstream in(ToUtf8(folder.File(u"2024001_f.csv")), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      // The letter ú tells the encodings apart: it is the single byte FA in cp1252 and the pair C3
      // BA in UTF-8. No folder case uses UTF-16, so two patterns are enough.
      const std::string name = c.encoding == TCsvEncoding::Ansi ? "H\xFAs \xE1 \xC6gisg\xF6tu"
                                                                 : "H\xC3\xBAs";
      EXPECT_NE(bytes.find(name), std::string::npos);
      // The next folder case expects to find no files before its own save, so these five have to
      // go.
      for (const char* suffix : {"_gjoldteg", "_gbr", "_g", "_f", "_d"}) {
        fs::remove(ToUtf8(folder.Path()) + "2024001" + suffix + ".csv");
      }
    }
  }
}

TEST_F(PropertyTaxStorage, TheBytesOfAFileGiveItsEncoding) {
  // The UTF-16 samples give their length of 6, as a plain literal would end at its first zero
  // byte. Without a mark C3 90 is read as two cp1252 characters, with the mark as the one letter
  // Ð. CR LF, LF and a lone CR each end a line, and a line end at the very end adds no empty line.
  const struct {
    const char* name;
    std::string bytes;
    TCsvEncoding encoding;
    std::vector<String> lines;
  } cases[] = {
      {"cp1252, CR LF", "a;\xD0\r\nb", TCsvEncoding::Ansi, {u"a;Ð", u"b"}},
      {"UTF-8 without its mark is cp1252", "\xC3\x90\n", TCsvEncoding::Ansi, {u"Ã\u0090"}},
      {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\x90\rx", TCsvEncoding::Utf8, {u"Ð", u"x"}},
      {"UTF-16 LE", std::string("\xFF\xFE\xD0\x00\n\x00", 6), TCsvEncoding::Utf16LE, {u"Ð"}},
      {"UTF-16 BE", std::string("\xFE\xFF\x00\xD0\x00\n", 6), TCsvEncoding::Utf16BE, {u"Ð"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TCsvStringList list = CsvLinesFromBytes(c.bytes);
    EXPECT_EQ(list.Encoding, c.encoding);
    EXPECT_EQ(list.Lines, c.lines);
    // Only lines and encoding are compared after the round trip, so the bytes written may end
    // their lines otherwise than the sample did.
    const TCsvStringList again = CsvLinesFromBytes(CsvLinesToBytes(list));
    EXPECT_EQ(again.Lines, list.Lines);
    EXPECT_EQ(again.Encoding, list.Encoding);
  }
}

TEST_F(PropertyTaxStorage, AnAssessmentNumberThatIsNotSevenDigitsTouchesNothing) {
  const int32_t id = AddAssessment(u"2024001");
  const PropertyTaxFiles files = SmallAssessment(u"2024001");
  for (const int32_t option : {1, 2}) {
    database->SetGeCtrlNumber(kCsvStorageOption, option);
    // The first two are seven characters long, so a check of the length alone would let them
    // through; the others have eight digits and none.
    for (const char16_t* number : {u"../2024", u"2024/01", u"20240011", u""}) {
      SCOPED_TRACE(ToUtf8(number));
      TFastegjController controller(messages);
      const String refusal = u"Ólöglegt álagningarnúmer \"" + String(number) + u"\"";
      EXPECT_NE(RaisedMessage([&] { Save(controller, number, id, files); }).find(refusal),
                String::npos);
      EXPECT_NE(RaisedMessage([&] { Load(controller, number, id); }).find(refusal),
                String::npos);
      // The existence check must raise as well: a plain false would hide that the number had been
      // used to build a name.
      EXPECT_NE(RaisedMessage([&] { controller.All5SavedStringListsExist(number, id); })
                    .find(refusal),
                String::npos);
    }
  }
  EXPECT_EQ(FilesInFolder(), 0u);
  // With "../2024" as the number, the first list would land beside the folder as
  // 2024_gjoldteg.csv. The path ends with a separator, so the first parent_path only drops that
  // and the second one goes up a level.
  EXPECT_FALSE(fs::exists(fs::path(ToUtf8(folder.Path())).parent_path().parent_path() /
                          "2024_gjoldteg.csv"));
  // Covers the blob option: no blob head was stored under any of the refused numbers.
  EXPECT_EQ(database->Factory(IDTABLEGEMEMOHEAD, u"COMPANY")->GetRecordCount(), 0);
}

TEST_F(PropertyTaxStorage, AFileThatCannotBeWrittenLeavesNoneOfTheFive) {
  database->SetGeCtrlNumber(kCsvStorageOption, 1);
  // The fourth file's temporary cannot be made: a folder holds its name.
  fs::create_directory(ToUtf8(folder.File(u"2024001_f.csv.tmp")));
  TFastegjController controller(messages);
  // The save has to raise and also take back what it wrote for the lists before the blocked one;
  // the count of 1 below fails if a file or a temporary of theirs remains.
  EXPECT_NE(RaisedMessage([&] { Save(controller, u"2024001", 0, SmallAssessment(u"2024001")); }),
            kNothingRaised);
  EXPECT_EQ(FilesInFolder(), 1u);  // only the folder that blocked it
  EXPECT_FALSE(controller.All5SavedStringListsExist(u"2024001", 0));
}

TEST_F(PropertyTaxStorage, TheStorageOptionDecides) {
  // One controller serves the whole test while the option and the folder change under it, so both
  // settings must be read at each call and not kept from the constructor.
  TFastegjController controller(messages);
  database->SetGeCtrlNumber(kCsvStorageOption, 0);
  // Option 0 is no error: the save returns quietly and leaves nothing behind.
  Save(controller, u"2024001", 0, SmallAssessment(u"2024001"));
  EXPECT_FALSE(controller.All5SavedStringListsExist(u"2024001", 0));
  EXPECT_EQ(FilesInFolder(), 0u);
  database->SetGeCtrlNumber(kCsvStorageOption, 3);
  const String illegal = u"Ólöglegt gildi á vistunarvali csv gagna";
  EXPECT_EQ(RaisedMessage([&] { Save(controller, u"2024001", 0, SmallAssessment(u"2024001")); }),
            illegal);
  EXPECT_EQ(RaisedMessage([&] { Load(controller, u"2024001", 0); }), illegal);
  // An illegal option raises even when only existence is asked, so it is not mistaken for "nothing
  // stored".
  EXPECT_EQ(RaisedMessage([&] { controller.All5SavedStringListsExist(u"2024001", 0); }), illegal);
  // A folder that does not exist is refused, not made.
  database->SetGeCtrlNumber(kCsvStorageOption, 1);
  database->SetGeCtrlString(kCsvFolder, folder.File(u"missing"));
  EXPECT_NE(RaisedMessage([&] { Save(controller, u"2024001", 0, SmallAssessment(u"2024001")); })
                .find(u"er ekki til"),
            String::npos);
  EXPECT_FALSE(fs::exists(ToUtf8(folder.File(u"missing"))));
}

}  // namespace
}  // namespace brennic::test
