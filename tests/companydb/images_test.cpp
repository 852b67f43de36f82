// Pictures of records in file mode over real table files: the picture folder of items and other
// tables, look-ups that leave out missing files, the single link, duplicates refused, the delete
// forms, the item subfolder checks, the messages of a failed save or delete; blobs written out by
// the last part of their names; and the pictures kept in the blob store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "companydb/file_links_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/image_files.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "foundation/paths_manager.h"
#include "foundation/value_lists.h"
#include "support/raised_message.h"
#include "tools/sample/sample_record.h"

namespace brennic {
namespace {

// Look-ups for this table add the item's own subfolder: a.jpg linked here is sought at
// Pictures/Vorur/a.jpg, while b.png linked to kOtherTable is sought at Pictures/b.png.
constexpr int32_t kItemTable = 9216;
constexpr int32_t kItemId = 5;  // item V1, pictures in subfolder Vorur
constexpr int32_t kOtherTable = 2000;

// Runs while the fixture builds the company, so item V1 is in its table before a test starts.
// Several tests rely on the subfolder value Vorur and on record id 5.
void AddItem(sample::CompanyPlan& alfa) {
  alfa.rows.push_back({u"INITEMS",
                       {sample::SampleRecord(sample::SampleTable(u"INITEMS"))
                            .Integer(u"RecordId", kItemId)
                            .Text(u"ItemCode", u"V1")
                            .Text(u"ImageSubFolder", u"Vorur")
                            .Bytes()}});
}

// ALFA in file mode with the picture folder Pictures/ and item V1. The item class reads the users
// and currencies on open; its post writes stock, bar-code and price-log rows.
struct Pictures : test::FileLinkCompany {
  Pictures()
      : FileLinkCompany(AddItem, {u"GEIMLINK", u"INITEMS", u"USERS", u"CURHEADS", u"GETAXCOD",
                                  u"INITMWH", u"INWHOUSE", u"INCPWH", u"INBARCOD", u"INPRTRAN"}) {
    // 0 keeps pictures as files on disk; the blob store tests set the same number to 1.
    db.SetGeCtrlNumber(25975, 0);
    // The folder is given without a closing separator, while the browse folder set later has one.
    // The look-ups must join names correctly to both.
    db.SetGeCtrlString(27, files.File(u"Pictures"));
  }
  // The path is relative to the test's own folder, and missing parent folders are made first
  // because ofstream does not create them. The tests need only that the file exists, not what it
  // holds.
  void MakeFile(const String& relative) {
    const std::filesystem::path path(ToUtf8(files.File(relative)));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "picture";
  }
  // GetAllLinkedImages answers null when it finds no picture, and that becomes an empty vector
  // here. A test that must tell null from an empty list has to call GetAllLinkedImages itself.
  std::vector<String> Names(int32_t tableId, int32_t recordId) {
    std::vector<String> names;
    if (auto list = db.GetAllLinkedImages(tableId, recordId)) {
      for (const auto& item : *list) names.push_back(item->Filename);
    }
    return names;
  }
};

TEST(Images, APictureIsFoundInItsTablesFolderAndMissingFilesAreLeftOut) {
  Pictures alfa;
  alfa.MakeFile(u"Pictures/Vorur/a.jpg");
  alfa.MakeFile(u"Pictures/b.png");
  alfa.db.AddPictureToRecord(kItemTable, kItemId, u"p", u"a.jpg", nullptr);
  alfa.db.AddPictureToRecord(kItemTable, kItemId, u"p", u"gone.jpg", nullptr);
  alfa.db.AddPictureToRecord(kOtherTable, kItemId, u"p", u"b.png", nullptr);
  alfa.db.AddPictureToRecord(kOtherTable, 6, u"p", u"gone.jpg", nullptr);

  // The item has two links but only a.jpg has a file, so the list holds one entry.
  const auto items = alfa.db.GetAllLinkedImages(kItemTable, kItemId);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ((*items)[0]->Filename, u"a.jpg");
  EXPECT_EQ((*items)[0]->Path, u"p");
  EXPECT_EQ((*items)[0]->TableId, kItemTable);
  EXPECT_GT((*items)[0]->SeqNum, 0);
  EXPECT_EQ(alfa.Names(kOtherTable, kItemId), std::vector<String>{u"b.png"});
  // A record whose only link names a missing file gets null, not an empty list, so callers must
  // test the pointer.
  EXPECT_EQ(alfa.db.GetAllLinkedImages(kOtherTable, 6), nullptr);

  EXPECT_EQ(alfa.db.GetPicturePath(kItemTable, kItemId, 0), alfa.files.File(u"Pictures/Vorur/a.jpg"));
  // The index counts links, not files found: gone.jpg still holds place 1 although
  // GetAllLinkedImages leaves it out.
  EXPECT_EQ(alfa.db.GetPicturePath(kItemTable, kItemId, 1), u"");  // its file is missing
  EXPECT_EQ(alfa.db.GetPicturePath(kItemTable, kItemId, 2), u"");  // past the end
  EXPECT_EQ(alfa.db.GetPicturePath(kOtherTable, kItemId, 0), alfa.files.File(u"Pictures/b.png"));

  // The item browse folder, when set, comes before the picture folder.
  alfa.MakeFile(u"Browse/Vorur/a.jpg");
  // a.jpg now lies under both folders, so the answer shows which one is tried first. The subfolder
  // Vorur is added to the browse folder too.
  alfa.db.SetGeCtrlString(24664, alfa.files.File(u"Browse/"));
  EXPECT_EQ(alfa.db.GetPicturePath(kItemTable, kItemId, 0), alfa.files.File(u"Browse/Vorur/a.jpg"));
}

// Beside the picture folder lies outside.jpg, which each name below would reach if joined as it
// is.
TEST(Images, APictureNameThatWouldLeaveThePictureFolderIsRefused) {
  Pictures alfa;
  alfa.MakeFile(u"outside.jpg");
  // This makes the folder Pictures/in real, so that in/../../outside.jpg would resolve on disk to
  // the file beside the picture folder.
  alfa.MakeFile(u"Pictures/in/x.jpg");
  // The names cover both separators, a climb after a real folder, an absolute path and the bare
  // dot names. Backslashes must count as separators on a platform that does not use them as well.
  const String hostile[] = {u"../outside.jpg",       u"..\\outside.jpg", u"in/../../outside.jpg",
                            alfa.files.File(u"outside.jpg"), u"..",          u".",
                            u"in\\..\\..\\outside.jpg"};
  int32_t record = 100;
  for (const String& name : hostile) {
    SCOPED_TRACE(ToUtf8(name));
    // Storing the link succeeds; the name is judged only when the picture is looked up. The
    // counter steps first, giving the seven names records 101 to 107, so index 0 is the name under
    // test.
    alfa.db.AddPictureToRecord(kOtherTable, ++record, u"p", name, nullptr);
    const String refused = u"The picture name \"" + name + u"\" is not a file name";
    // Both look-ups raise here. Treating the name like a missing file, with an empty path or a
    // null list, would fail the test.
    EXPECT_EQ(test::RaisedMessage([&] { alfa.db.GetPicturePath(kOtherTable, record, 0); }), refused);
    EXPECT_EQ(test::RaisedMessage([&] { alfa.db.GetAllLinkedImages(kOtherTable, record); }),
              refused);
  }
  // A link without a name names no file, as before.
  alfa.db.AddPictureToRecord(kOtherTable, ++record, u"p", u"", nullptr);
  EXPECT_EQ(alfa.db.GetPicturePath(kOtherTable, record, 0), u"");
  EXPECT_EQ(alfa.db.GetAllLinkedImages(kOtherTable, record), nullptr);
}

// Pictures/a.jpg, a.jpg and Out/a.jpg beside the picture folder: each subfolder below would lead
// from the picture or browse folder to one of them.
TEST(Images, AnItemSubfolderThatWouldLeaveItsFolderIsRefused) {
  Pictures alfa;
  alfa.MakeFile(u"a.jpg");
  alfa.MakeFile(u"Out/a.jpg");
  alfa.MakeFile(u"Pictures/a.jpg");
  alfa.db.AddPictureToRecord(kItemTable, kItemId, u"p", u"a.jpg", nullptr);
  // Each value is refused for its form alone, even a..b, which has dots only inside the name, and
  // the single dot.
  for (const char16_t* subFolder :
       {u"..", u"../Out", u"..\\Out", u"Vorur/../..", u"/Out", u".", u"a..b"}) {
    SCOPED_TRACE(ToUtf8(subFolder));
    TvqTable& items = tables::InItemsTable(alfa.db);
    // This look-up also has a side effect the next lines need: it leaves the items table on item
    // V1, the record that Edit then changes.
    ASSERT_TRUE(alfa.db.ItemExists(kItemId, false));
    items.Edit();
    items.vqFieldByName(u"ImageSubFolder")->SetAsString(subFolder);
    items.Post();
    const String refused = u"Mappan " + String(subFolder) + u" inniheldur ólögleg tákn";
    EXPECT_EQ(test::RaisedMessage([&] { alfa.db.GetPicturePath(kItemTable, kItemId, 0); }),
              refused);
    // The call gets both strings by reference, so they are preset here to show what it does to
    // them before it raises.
    String folder = alfa.files.File(u"Pictures");
    String chosen = u"unchanged";
    EXPECT_EQ(test::RaisedMessage(
                  [&] { alfa.db.AddINItemImageSubFolderToImagePath(u"V1", folder, chosen); }),
              refused);
    // The folder must come back untouched after a refusal, while the subfolder is cleared rather
    // than left at its old value. A caller that catches the error then holds no half-made path.
    EXPECT_EQ(folder, alfa.files.File(u"Pictures"));
    EXPECT_EQ(chosen, u"");
  }
}

// Unlike AddPictureToRecord, which adds a row for a new picture, SavePictureToTable keeps one row
// per table and record. The second call overwrites both name and path, so each column holds one
// value.
TEST(Images, TheRecordsSingleLinkIsMadeOnceThenRewritten) {
  Pictures alfa;
  alfa.db.SavePictureToTable(kOtherTable, 1, u"p1", u"a.jpg");
  alfa.db.SavePictureToTable(kOtherTable, 1, u"p2", u"b.jpg");
  EXPECT_EQ(alfa.Column(tables::GeImageLinkTable(alfa.db), u"ImageName"),
            std::vector<String>{u"b.jpg"});
  EXPECT_EQ(alfa.Column(tables::GeImageLinkTable(alfa.db), u"ImagePath"),
            std::vector<String>{u"p2"});
}

TEST(Images, ThePictureAlreadyLinkedIsRefusedInTheSaveMessage) {
  Pictures alfa;
  alfa.db.AddPictureToRecord(kOtherTable, 1, u"p", u"a.jpg", nullptr);
  // A duplicate is judged on path and name together: a.jpg under q is a new link, a.jpg under p a
  // second time is not.
  alfa.db.AddPictureToRecord(kOtherTable, 1, u"q", u"a.jpg", nullptr);  // another folder
  try {
    alfa.db.AddPictureToRecord(kOtherTable, 1, u"p", u"a.jpg", nullptr);
    // Without this line the test would pass when nothing is raised, since the check of the text
    // sits in the handler.
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    // The text is built from two parts: the general save message, then the reason with the
    // picture's name after it.
    EXPECT_EQ(error.Message(),
              u"Villa við að vista niður mynd: Þessi mynd er núþegar tengd þessari færslu a.jpg");
  }
  // The two accepted links, under p and q, remain; the refused third left no row.
  EXPECT_EQ(alfa.Column(tables::GeImageLinkTable(alfa.db), u"ImageName").size(), 2u);
}

TEST(Images, EachDeleteFormTakesItsLinks) {
  struct Case {
    const char* name;
    bool all;
    // Names the picture whose sequence number is handed to DeleteImage, since the numbers are
    // known only once the rows are written.
    const char16_t* byNumberOf;  // null: number 0
    std::vector<String> left;
  };
  const Case cases[] = {
      {"every type-0 link", true, nullptr, {u"other"}},
      {"the first", false, nullptr, {u"b", u"c", u"other"}},
      {"by type and number", false, u"b", {u"a", u"c", u"other"}},
      {"a number that is not there", false, u"none", {u"a", u"b", u"c", u"other"}},
  };
  Pictures alfa;
  int32_t record = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases use records 10, 20, 30 and 40, each with its neighbour one higher, so links left
    // by an earlier case are not counted in a later one.
    record += 10;
    for (const char16_t* name : {u"a", u"b", u"c"}) {
      alfa.db.AddPictureToRecord(kOtherTable, record, u"p", name, nullptr);
    }
    // The link of the neighbouring record has to survive each delete form, which shows that a
    // delete keeps to its own record.
    alfa.db.AddPictureToRecord(kOtherTable, record + 1, u"p", u"other", nullptr);
    TvqTable& links = tables::GeImageLinkTable(alfa.db);
    const std::vector<String> names = alfa.Column(links, u"ImageName");
    const std::vector<String> numbers = alfa.Column(links, u"SequenceNumber");
    int32_t number = 0;
    if (c.byNumberOf != nullptr) {
      // Earlier cases leave rows with the same names, so the search runs from the end to reach the
      // newest. In the third case the names are other, b, c, other, a, b, c, other: b is found two
      // from the end, and 8 - 2 - 1 gives forward index 5, its place in numbers.
      const auto at = std::find(names.rbegin(), names.rend(), c.byNumberOf);
      // A name not found gives number 1, which must match no link of this record: the last case
      // expects all of them to stay.
      number = at == names.rend() ? 1 : std::stoi(ToUtf8(numbers[names.rend() - at - 1]));
    }
    alfa.db.DeleteImage(kOtherTable, record, c.all, 0, number);
    std::vector<String> left;
    for (int32_t owner : {record, record + 1}) {
      // The index is chosen before the range, because the two range values, table and record, are
      // matched against the fields of the current index.
      links.SetIndexNumber(2);
      links.SetRange({Variant::Integer(kOtherTable), Variant::Integer(owner)});
      for (links.First(); !links.Eof(); links.Next()) {
        left.push_back(links.vqFieldByName(u"ImageName")->GetAsString());
      }
    }
    // Rows arrive in index order, while the expected lists are alphabetical, so the names are
    // sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.left);
  }
}

TEST(Images, AnItemsSubfolderIsAddedOnlyWhenItExists) {
  Pictures alfa;
  String folder = alfa.files.File(u"Browse");
  // The starting text shows that the call clears the subfolder when Browse/Vorur does not exist,
  // instead of leaving the caller's old value.
  String subFolder = u"x";
  alfa.db.AddINItemImageSubFolderToImagePath(u"V1", folder, subFolder);
  EXPECT_EQ(folder, alfa.files.File(u"Browse"));
  EXPECT_EQ(subFolder, u"");

  alfa.MakeFile(u"Browse/vorur/a.jpg");  // found whatever its letter case
  alfa.db.AddINItemImageSubFolderToImagePath(u"V1", folder, subFolder);
  // The folder on disk is vorur, but the answer takes the spelling stored in the item, Vorur. No
  // closing separator is added.
  EXPECT_EQ(folder, alfa.files.File(u"Browse/Vorur"));
  EXPECT_EQ(subFolder, u"Vorur");

  String other = alfa.files.File(u"Browse");
  // The company has no item V2. The folder stays as it was, and subFolder, still Vorur from the
  // call before, is emptied.
  alfa.db.AddINItemImageSubFolderToImagePath(u"V2", other, subFolder);
  EXPECT_EQ(other, alfa.files.File(u"Browse"));
  EXPECT_EQ(subFolder, u"");
}

TEST(Images, AChosenPictureAndSubfolderAreCheckedAgainstTheBrowseFolder) {
  Pictures alfa;
  struct Case {
    String chosen, browse, subFolder, expected;
  };
  // The folder of the chosen file must equal the browse folder plus subfolder. The first case
  // matches despite letter case and a missing closing separator, and a blank subfolder counts as
  // none. The subfolder's own form is judged first: Tolfstafir1 has 11 characters and gets the
  // length message, although /srv/ also differs from /srv/Tolfstafir1/.
  const Case cases[] = {
      {u"C:\\Myndir\\Vorur\\a.jpg", u"c:\\myndir", u"Vorur", u""},
      {u"/srv/myndir/a.jpg", u"/srv/myndir/", u"  ", u""},
      {u"C:\\Annad\\a.jpg", u"C:\\Myndir",
       u"", u"Slóðirnar C:\\Annad\\ og C:\\Myndir\\ verða að vera þær sömu."},
      {u"/srv/a.jpg", u"/srv/", u"Tolfstafir1", u"Mappan Tolfstafir1 má ekki vera lengri en 10 stafir."},
      {u"/srv/a.jpg", u"/srv/", u"a\\b", u"Mappan a\\b inniheldur ólögleg tákn"},
      {u"/srv/a.jpg", u"/srv/", u"a/b", u"Mappan a/b inniheldur ólögleg tákn"},
      {u"/srv/a.jpg", u"/srv/", u"..", u"Mappan .. inniheldur ólögleg tákn"},
      {u"/srv/a.jpg", u"/srv/", u".", u"Mappan . inniheldur ólögleg tákn"},
      {u"/srv/a.jpg", u"/srv/", u"a..b", u"Mappan a..b inniheldur ólögleg tákn"},
  };
  for (const Case& c : cases) {
    // The check returns its message rather than raising it; an empty string means the choice is
    // accepted.
    EXPECT_EQ(alfa.db.InItemBasicBrowseImagePathOk(c.chosen, c.browse, c.subFolder), c.expected)
        << ToUtf8(c.chosen) << " " << ToUtf8(c.subFolder);
  }
}

TEST(Images, AnItemIsFoundByCodeOrRecordIdAndAMissingOneNamedOnRequest) {
  Pictures alfa;
  EXPECT_TRUE(alfa.db.ItemExists(u"V1", true));
  EXPECT_TRUE(alfa.db.ItemExists(kItemId, true));
  // With false as the last argument a missing item is only answered; with true the same look-up
  // raises a message naming the code or id.
  EXPECT_FALSE(alfa.db.ItemExists(u"V2", false));
  EXPECT_FALSE(alfa.db.ItemExists(kItemId + 1, false));
  // Gives the raised text, or an empty string when nothing is raised, so a call that wrongly
  // succeeds fails the comparison below.
  const auto message = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const Exception& error) {
      return error.Message();
    }
    return String();
  };
  EXPECT_EQ(message([&] { alfa.db.ItemExists(u"V2", true); }), u"Vörunúmer \"V2\" er ekki til.");
  EXPECT_EQ(message([&] { alfa.db.ItemExists(kItemId + 1, true); }),
            u"Vöru auðkenni \"6\" er ekki til.");
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// which fails the comparisons below because they expect content.
std::string FileText(const String& fileName) {
  std::ifstream in(ToUtf8(fileName), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TMemoryStream StreamOfText(const std::string& text) {
  TMemoryStream stream;
  stream.Write(text.data(), static_cast<int64_t>(text.size()));
  return stream;
}

TEST(Images, InDatabaseModePicturesAreSavedListedAndRemovedThroughTheBlobStore) {
  test::FileLinkCompany alfa({}, {u"GEIMLINK", u"GEMEMOHE", u"GEMEMOLI"});
  alfa.db.SetGeCtrlNumber(25975, 1);
  // The look-ups write the pictures out under the work path: the test's own folder.
  struct WorkPathInFiles {
    // The work path is shared by the whole process. The old value is put back by the destructor,
    // so it returns even when an ASSERT leaves the test early.
    explicit WorkPathInFiles(const String& path) : saved(ThePathsManager().WorkPath) {
      ThePathsManager().WorkPath = path;
    }
    ~WorkPathInFiles() { ThePathsManager().WorkPath = saved; }
    String saved;
  } workPath(alfa.files.File(u""));
  // The 4500 bytes are compared in full after the round trip, so a chunk lost or stored twice
  // would change the length and show.
  const TMemoryStream jpeg = StreamOfText(std::string(4500, 'j'));
  const TMemoryStream png = StreamOfText("png bytes");
  // The name carries a folder here, yet the picture is listed below as plain a.jpg: only the last
  // part is used when it is written out.
  alfa.db.AddPictureToRecord(kOtherTable, 1, u"myndir", u"myndir/a.jpg", &jpeg);
  alfa.db.AddPictureToRecord(kOtherTable, 1, u"myndir", u"b.png", &png);
  alfa.db.AddPictureToRecord(kOtherTable, 2, u"myndir", u"c.png", &png);
  EXPECT_EQ(alfa.Column(tables::GeImageLinkTable(alfa.db), u"ImageName").size(), 3u);

  std::unique_ptr<TGeImLinkList> images = alfa.db.GetAllLinkedImages(kOtherTable, 1);
  ASSERT_NE(images, nullptr);
  ASSERT_EQ(images->size(), 2u);
  // A copy, because images is reassigned further down and the list it holds now is then destroyed.
  const TGeImLinkItem a = *(*images)[0];
  EXPECT_EQ(a.Filename, u"a.jpg");
  EXPECT_EQ(a.imgType, 1);
  // The path must end in a separator, since the name is appended to it directly.
  EXPECT_EQ(FileText(a.Path + a.Filename), std::string(4500, 'j'));
  EXPECT_EQ((*images)[1]->Filename, u"b.png");
  EXPECT_EQ((*images)[1]->imgType, 4);
  const String second = alfa.db.GetPicturePath(kOtherTable, 1, 1);
  EXPECT_EQ(FileText(second), "png bytes");

  // The 0 is the type of the link, not imgType, which is 1 for this picture. Together with the
  // sequence number it picks a.jpg alone.
  alfa.db.DeleteImage(kOtherTable, 1, false, 0, a.SeqNum);
  images = alfa.db.GetAllLinkedImages(kOtherTable, 1);
  ASSERT_NE(images, nullptr);
  ASSERT_EQ(images->size(), 1u);
  EXPECT_EQ((*images)[0]->Filename, u"b.png");
  EXPECT_EQ(alfa.db.GetAllLinkedImages(kOtherTable, 3), nullptr);
  EXPECT_EQ(alfa.db.GetPicturePath(kOtherTable, 3, 0), u"");
}

// Refuses every write of a record; reads go to the record manager.
int16_t RefusePictureWrites(uint16_t operation, void* block, void* data, uint32_t* length,
                            void* key, uint8_t keyLength, int8_t keyNumber, void* clientId) {
  // Opens, positioning and reads pass through, so a save still finds out whether the record has a
  // link and fails only at the write itself.
  if (operation == engine::kOpInsert || operation == engine::kOpUpdate ||
      operation == engine::kOpDelete) {
    return engine::kStatusDiskFull;
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST(Images, AFailedSaveNamesThePictureAndAFailedDeleteSaysSo) {
  Pictures alfa;
  // This row is written while writes still work. It makes the next save for record 1 an edit,
  // while record 2 has no link and takes the insert path.
  alfa.db.SavePictureToTable(kOtherTable, 1, u"p", u"a.jpg");
  SetRecordManagerEntry(&RefusePictureWrites);
  const String saved =
      test::RaisedMessage([&] { alfa.db.SavePictureToTable(kOtherTable, 1, u"q", u"b.jpg"); });
  const String added =
      test::RaisedMessage([&] { alfa.db.SavePictureToTable(kOtherTable, 2, u"q", u"c.jpg"); });
  const String deleted =
      test::RaisedMessage([&] { alfa.db.DeleteImage(kOtherTable, 1, true, 0, 0); });
  // The entry serves the whole process, so the normal one is restored before any assertion can
  // leave the test. The three calls above cannot skip this line by raising, as RaisedMessage
  // catches the error.
  SetRecordManagerEntry(nullptr);
  // A failed save puts its text before the error and the picture's name after it; a failed delete
  // only adds its text at the end, hence the empty start.
  for (const auto& [what, message, start, end] :
       {std::tuple{"an edit", saved, u"Villa við að vista niður mynd ", u": b.jpg"},
        std::tuple{"an insert", added, u"Villa við að vista niður mynd ", u": c.jpg"},
        std::tuple{"a delete", deleted, u"", u": Villa við að eyða mynd"}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(message.rfind(start, 0), 0u) << ToUtf8(message);
    // Strictly longer means that some text of the error itself stands between start and end. It
    // also keeps the subtraction below from wrapping around, which is why it is an ASSERT.
    ASSERT_GT(message.size(), String(start).size() + String(end).size()) << "the error's own text";
    EXPECT_EQ(message.substr(message.size() - String(end).size()), end) << ToUtf8(message);
  }
  // The refused edit to q and the refused delete both left the first row as it was, and the insert
  // added none.
  EXPECT_EQ(alfa.Column(tables::GeImageLinkTable(alfa.db), u"ImagePath"), std::vector<String>{u"p"});
}

TEST(Images, APictureTheBlobStoreCannotTakeLeavesNeitherLinkNorBlob) {
  // No chunk-line file: the store fails after the link row was written.
  test::FileLinkCompany alfa({}, {u"GEIMLINK", u"GEMEMOHE"});
  alfa.db.SetGeCtrlNumber(25975, 1);
  const TMemoryStream picture = StreamOfText("bytes");
  try {
    alfa.db.AddPictureToRecord(kOtherTable, 1, u"myndir", u"a.jpg", &picture);
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    // Only the start is compared, because the rest is the store's own error text.
    EXPECT_EQ(error.Message().rfind(u"Villa við að vista niður mynd: ", 0), 0u);
  }
  // The link row and the blob's head row were both written before the failure, so both tables must
  // be empty again.
  EXPECT_EQ(alfa.Column(tables::GeImageLinkTable(alfa.db), u"ImageName").size(), 0u);
  EXPECT_EQ(alfa.Column(tables::GeMemoHeadTable(alfa.db), u"IDString").size(), 0u);
}

TEST(ImageFiles, ABlobIsWrittenUnderTheLastPartOfItsNameInsideTheFolder) {
  test::TempDir dir;
  const String folder = dir.File(u"work/");
  std::filesystem::create_directories(ToUtf8(folder));
  struct Case {
    String name, written;  // written empty: refused
  };
  // A name ending in a separator has an empty last part and is refused like the dot names. The
  // last name needs its explicit length of 7: without it the string would end at the zero
  // character and be the acceptable name a.
  const Case cases[] = {
      {u"../x.jpg", u"x.jpg"},        {u"..\\..\\y.png", u"y.png"}, {u"/etc/z.gif", u"z.gif"},
      {u"mynd.jpg", u"mynd.jpg"},     {u"", u""},                   {u".", u""},
      {u"a/..", u""},                 {u"x/", u""},                 {String(u"a\0b.jpg", 7), u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    TBlobItem blob;
    blob.Name = c.name;
    blob.Blob.Write("abc", 3);
    if (c.written.empty()) {
      EXPECT_THROW(image_files::WriteBlobIntoFolder(blob, folder), Exception);
      continue;
    }
    // The answer is the bare name without the folder, so callers must join the two themselves.
    EXPECT_EQ(image_files::WriteBlobIntoFolder(blob, folder), c.written);
    EXPECT_EQ(std::filesystem::file_size(ToUtf8(folder + c.written)), 3u);
  }
  // The walk starts at the parent of the work folder, so a file that landed one level up would be
  // counted as well. Four names are accepted: x.jpg, y.png, z.gif and mynd.jpg.
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ToUtf8(dir.Path()))) {
    if (entry.is_regular_file()) ++files;
  }
  EXPECT_EQ(files, 4u);  // nothing outside the work folder
}

TEST(ImageFiles, TheImageTypeComesFromTheExtensionWhateverItsCase) {
  // Extensions are given without the dot. Unknown ones give 0, and so does tiff, although tif
  // gives 5: the match is on the whole extension.
  const std::pair<const char16_t*, int32_t> cases[] = {
      {u"jpeg", 1}, {u"JPG", 1}, {u"Tif", 5}, {u"png", 4}, {u"BMP", 3},
      {u"gif", 2},  {u"webp", 0}, {u"", 0},   {u"tiff", 0},
  };
  for (const auto& [extension, type] : cases) {
    EXPECT_EQ(image_files::ImageTypeOfExtension(extension), type) << ToUtf8(extension);
  }
}

}  // namespace
}  // namespace brennic
