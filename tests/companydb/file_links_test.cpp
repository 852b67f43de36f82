// File links over real table files: disk links with their folder rows and file ids, web links
// with their content pieces, re-pointing, the delete forms, listing and quoting, copies, moves
// that keep a link's content and texts, a row's delete that takes its content, texts and digest
// or nothing, the two texts, the project invoice name, and the calls that wait for the
// attachment helper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/file_links_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace brennic {
namespace {

constexpr int32_t kTable = 2000;  // any owner table id
constexpr int32_t kRecord = 7;
constexpr int32_t kKind = 1;
// The table id under which a link's own texts are kept as memos. The link's id is the record, with
// 101 for the custom text and 102 for the raw text.
constexpr int32_t kLinkTable = 10294;

using test::FileLinkCompany;

String Repeat(char16_t c, size_t count) { return String(count, c); }

// Selects index 0 and moves the shared link table to the row, so a caller's own position in that
// table is lost. A missing id is reported as a failure but does not stop the test.
int32_t FieldOfLink(FileLinkCompany& alfa, int32_t id, const char16_t* field) {
  TvqTable& links = tables::GeFileLinkTable(alfa.db);
  links.SetIndexNumber(0);
  EXPECT_TRUE(links.Findkey({Variant::Integer(id)}));
  return links.vqFieldByName(field)->GetAsInteger();
}

// Makes parent folders too and accepts a folder that is already there.
void MakeFolder(const String& folder) { std::filesystem::create_directories(ToUtf8(folder)); }

TEST(FileLinks, ADiskLinkIsMadeOnceAndNumberedWithinItsOwnersKind) {
  FileLinkCompany alfa;
  MakeFolder(alfa.files.File(u"Docs"));
  // Written with the other delimiter, as a folder text from Windows would be.
  const String folder = alfa.files.Path() + u"Docs\\";
  // Without force the folder has to exist on disk, which is why Docs is made first. The backslash
  // at the end must not keep it from being found.
  const int32_t a = alfa.db.CreateGeFileLink(u"a.pdf", folder, kTable, kRecord, kKind, false);
  ASSERT_GT(a, 0);
  // The folder row holds the text as it was given, backslash included, and not a form adapted to
  // this platform.
  EXPECT_EQ(alfa.Column(tables::GeFilePathTable(alfa.db), u"Path"), std::vector<String>{folder});
  EXPECT_EQ(FieldOfLink(alfa, a, u"FileId"), 1);
  EXPECT_EQ(FieldOfLink(alfa, a, u"FileLinkType"), 0);

  // The same name, folder, owner and kind give the existing link's id back, so calling again adds
  // no row.
  EXPECT_EQ(alfa.db.CreateGeFileLink(u"a.pdf", folder, kTable, kRecord, kKind, false), a);
  EXPECT_EQ(alfa.db.FileLinkCount(kTable, kRecord, kKind), 1);
  // The same name is matched exactly: another letter case is another file.
  const int32_t upper = alfa.db.CreateGeFileLink(u"A.pdf", folder, kTable, kRecord, kKind, false);
  // This form takes the whole path and splits off the folder itself. It has to arrive at the same
  // folder text, since the check below still finds one folder row.
  const int32_t b = alfa.db.CreateGeFileLink(folder + u"b.pdf", kTable, kRecord, kKind, false);
  EXPECT_EQ(FieldOfLink(alfa, upper, u"FileId"), 2);
  EXPECT_EQ(FieldOfLink(alfa, b, u"FileId"), 3);
  EXPECT_EQ(alfa.Column(tables::GeFilePathTable(alfa.db), u"Path").size(), 1u);
  // Another kind of the same owner numbers from 1 again.
  const int32_t other = alfa.db.CreateGeFileLink(u"a.pdf", folder, kTable, kRecord, 9, false);
  EXPECT_EQ(FieldOfLink(alfa, other, u"FileId"), 1);
  EXPECT_EQ(alfa.db.GetAllAttachmentFileLinkIDS(kTable, kRecord, kKind),
            (std::vector<int32_t>{a, upper, b}));
  // The file ids 1, 2 and 3 are taken, so 4 is next.
  EXPECT_EQ(alfa.db.GetNextAvailableFileId(kTable, kRecord, kKind), 4);
  // A record without links gives 0, although the first link created for an owner gets file id 1.
  // Moving into an empty target uses this 0, as the move test shows.
  EXPECT_EQ(alfa.db.GetNextAvailableFileId(kTable, kRecord + 1, kKind), 0);
}

TEST(FileLinks, AFolderThatIsNotThereGivesMinusOneUnlessForced) {
  FileLinkCompany alfa;
  struct Case {
    String folder;
    bool force;
    bool made;
  };
  // The cases run in order against one company, so the link count grows as 0, 0, 0, 1, 2. An empty
  // folder is refused even with force.
  const Case cases[] = {
      {u"", true, false},
      {alfa.files.File(u"missing/"), false, false},
      {u"C:\\Docs\\", false, false},  // a drive folder never exists here
      {alfa.files.File(u"missing/"), true, true},
      {u"C:\\Docs\\", true, true},
  };
  size_t made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.folder));
    const int32_t id = alfa.db.CreateGeFileLink(u"a.pdf", c.folder, kTable, kRecord, kKind, c.force);
    EXPECT_EQ(id > 0, c.made);
    if (c.made) ++made;
    EXPECT_EQ(alfa.db.FileLinkCount(kTable, kRecord, kKind), static_cast<int32_t>(made));
  }
  // Forcing makes the row, never the folder; the text is stored as written.
  EXPECT_FALSE(std::filesystem::exists(ToUtf8(alfa.files.File(u"missing"))));
  // Two rows in all, so the refused attempts left no folder row behind. Sorting takes the key
  // order out of the comparison.
  std::vector<String> folders = alfa.Column(tables::GeFilePathTable(alfa.db), u"Path");
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<String>{alfa.files.File(u"missing/"), u"C:\\Docs\\"}));
}

TEST(FileLinks, AWebAddressIsStoredInPiecesOf2000AndReadBackWhole) {
  FileLinkCompany alfa;
  // The address before the filler is 16 characters, making 4100 in all and pieces of 2000, 2000
  // and 100. The æ takes two bytes in UTF-8, so these lengths hold only when characters are
  // counted.
  const String url = u"https://dæmi.is/" + Repeat(u'x', 4100 - 16);
  const int32_t id = alfa.db.CreateGeFileLinkUrl(u"Vefur", url, kTable, kRecord, kKind);
  ASSERT_GT(id, 0);
  EXPECT_EQ(FieldOfLink(alfa, id, u"FileLinkType"), 3);
  // A web link has no folder row, so its path index is 0.
  EXPECT_EQ(FieldOfLink(alfa, id, u"PathIndex"), 0);
  EXPECT_EQ(alfa.PieceLengths(id), (std::vector<size_t>{2000, 2000, 100}));
  EXPECT_EQ(alfa.db.LoadFileLinkData(id), url);

  // An empty address gives -1 and leaves no link behind, as the unchanged count shows.
  EXPECT_EQ(alfa.db.CreateGeFileLinkUrl(u"Tómt", u"", kTable, kRecord, kKind), -1);
  EXPECT_EQ(alfa.db.FileLinkCount(kTable, kRecord, kKind), 1);
  // More content is appended after what is there.
  alfa.db.SaveFileLinkData(id, u"#end");
  EXPECT_EQ(alfa.db.LoadFileLinkData(id), url + u"#end");
  // An id without content reads as empty text and raises nothing.
  EXPECT_EQ(alfa.db.LoadFileLinkData(id + 100), u"");
}

TEST(FileLinks, AWebLinkTakesTheNextFileIdOverEveryKindOfTheRecord) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> kindAndFileId;
    int32_t expected;
  };
  const Case cases[] = {
      {"none", {}, 1},
      {"kinds 1 and 5", {{1, 1}, {1, 2}, {5, 7}}, 8},
      // The highest, not the last in key order, so the new id is never one in use.
      {"a lower id in the last kind", {{1, 9}, {5, 7}}, 10},
  };
  FileLinkCompany alfa;
  int32_t record = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a record of its own, so links from the case before cannot raise the highest
    // file id.
    ++record;
    for (const auto& [kind, fileId] : c.kindAndFileId) {
      // Forced because the folder does not exist here. The file id in the name keeps the names
      // apart, so a second link of a kind is not taken for the first.
      const int32_t id = alfa.db.CreateGeFileLink(u"f" + IntToStr(fileId), u"C:\\D\\", kTable,
                                                  record, kind, true);
      // Sets the file id wanted by the case in place of the one given on creation; -1 leaves the
      // other values as they are.
      alfa.db.UpdateGeFileLink(id, -1, -1, -1, fileId);
    }
    // Made in kind 1, yet the second case expects 8, from the 7 in kind 5. Numbering within the
    // kind, as for disk links, would give 3.
    const int32_t url = alfa.db.CreateGeFileLinkUrl(u"W", u"http://x", kTable, record, 1);
    EXPECT_EQ(FieldOfLink(alfa, url, u"FileId"), c.expected);
  }
}

TEST(FileLinks, UpdatesRePointOnlyTheGivenValuesAndLeaveMissingLinksAlone) {
  FileLinkCompany alfa;
  const int32_t id = alfa.db.CreateGeFileLink(u"a.pdf", u"C:\\D\\", kTable, kRecord, kKind, true);
  // The values are table, record, kind and file id in that order. Only the record and the file id
  // are given here, so table and kind must come through unchanged.
  alfa.db.UpdateGeFileLink(id, -1, 8, -1, 5);
  EXPECT_EQ(FieldOfLink(alfa, id, u"TableId"), kTable);
  EXPECT_EQ(FieldOfLink(alfa, id, u"TableRecordId"), 8);
  EXPECT_EQ(FieldOfLink(alfa, id, u"MiscId"), kKind);
  EXPECT_EQ(FieldOfLink(alfa, id, u"FileId"), 5);
  alfa.db.UpdateGeFileLinkStatus(id, TComboBox_GeFileLinkStatus::_cbGeFsProcessed);
  EXPECT_EQ(FieldOfLink(alfa, id, u"Status"), 4);

  // No link has this id. The single row found below shows that an update never creates the missing
  // link.
  alfa.db.UpdateGeFileLink(id + 1, 1, 1, 1, 1);
  alfa.db.UpdateGeFileLinkStatus(id + 1, TComboBox_GeFileLinkStatus::_cbGeFsError);
  EXPECT_EQ(alfa.Column(tables::GeFileLinkTable(alfa.db), u"RecordId"),
            std::vector<String>{IntToStr(id)});
}

TEST(FileLinks, EachDeleteFormTakesItsLinksWithTheirContent) {
  // A value of -1 means every kind or every file id, and kept lists the positions in ids that must
  // survive.
  struct Case {
    const char* name;
    int32_t miscId, fileId;
    std::vector<int> kept;  // of the links 0..3 below
  };
  const Case cases[] = {
      {"every link of the record", -1, -1, {3}},
      {"every link of the kind", 1, -1, {2, 3}},
      {"one link", 1, 2, {0, 2, 3}},
  };
  FileLinkCompany alfa;
  TvqDefaultDatabase other;
  // A second connection to the same company's tables. A delete made through it has to show when
  // the results are read through the first.
  alfa.company.Connect(other);
  TFileLinkHelper helper(&alfa.db);
  int32_t record = 100;
  // The owner's values, given apart or as the item of a link list (to the database or its
  // attachment helper).
  enum class Way { kValues, kOtherDatabase, kItem, kHelperItem };
  const std::pair<Way, const char*> ways[] = {{Way::kValues, ""},
                                              {Way::kOtherDatabase, " through another database"},
                                              {Way::kItem, " as a list item"},
                                              {Way::kHelperItem, " through the helper"}};
  for (const auto& [way, wayName] : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + wayName);
      // Steps of ten leave room for the neighbouring record, record + 1, which has to be untouched
      // by every form.
      record += 10;
      // Kind 1 file ids 1 and 2, kind 2 file id 1, and the next record's link.
      std::vector<int32_t> ids;
      ids.push_back(alfa.db.CreateGeFileLinkUrl(u"a", u"http://a", kTable, record, 1));
      ids.push_back(alfa.db.CreateGeFileLinkUrl(u"b", u"http://b", kTable, record, 1));
      ids.push_back(alfa.db.CreateGeFileLinkUrl(u"c", u"http://c", kTable, record, 2));
      ids.push_back(alfa.db.CreateGeFileLinkUrl(u"d", u"http://d", kTable, record + 1, 1));
      // Web links are numbered over all kinds, so the third link was created with file id 3.
      // Setting it to 1 gives two kinds the same file id.
      alfa.db.UpdateGeFileLink(ids[2], -1, -1, -1, 1);

      TGeFileLinkItem item;
      item.TableId = kTable;
      item.TableRecordId = record;
      item.MiscId = c.miscId;
      item.FileId = c.fileId;
      switch (way) {
        case Way::kValues:
        case Way::kOtherDatabase:
          // The third argument is the database the delete works through; the call itself is made
          // on the first one either way.
          alfa.db.DeleteGeFileLink(kTable, record, way == Way::kOtherDatabase ? &other : &alfa.db,
                                   c.miscId, c.fileId);
          break;
        case Way::kItem: alfa.db.DeleteFileLink(item); break;
        case Way::kHelperItem: helper.DeleteFileLink(item); break;
      }
      for (size_t i = 0; i < ids.size(); ++i) {
        const bool kept = std::find(c.kept.begin(), c.kept.end(), int(i)) != c.kept.end();
        // Each link was made with a non-empty address, so empty content can only mean that it was
        // deleted.
        EXPECT_EQ(alfa.db.LoadFileLinkData(ids[i]).empty(), !kept) << i;
      }
      // Counts both kinds and the neighbour. Together with the content check this catches a link
      // row left without its content, or content removed while the row stays.
      EXPECT_EQ(alfa.db.FileLinkCount(kTable, record, 1) + alfa.db.FileLinkCount(kTable, record, 2) +
                    alfa.db.FileLinkCount(kTable, record + 1, 1),
                static_cast<int32_t>(c.kept.size()));
    }
  }
}

TEST(FileLinks, TheOneLinkDeleteTakesThatLinkAndItsContentOnly) {
  FileLinkCompany alfa;
  const int32_t a = alfa.db.CreateGeFileLinkUrl(u"a", u"http://a", kTable, kRecord, 1);
  const int32_t b = alfa.db.CreateGeFileLinkUrl(u"b", u"http://b", kTable, kRecord, 1);
  alfa.db.DeleteGeFileLink(a);
  alfa.db.DeleteGeFileLink(a);  // a missing link is no error
  EXPECT_EQ(alfa.db.LoadFileLinkData(a), u"");
  EXPECT_EQ(alfa.db.LoadFileLinkData(b), u"http://b");
  // The remaining link is found by its id, so the repeated delete did not fall on the next row.
  EXPECT_EQ(alfa.db.GetAllAttachmentFileLinkIDS(kTable, kRecord, 1), std::vector<int32_t>{b});
}

TEST(FileLinks, ALinksRowGoesWithItsContentTextsAndDigestOrNotAtAll) {
  constexpr auto kDigest = TComboBox_vqMD5Type::_cbvqMD5FileLink;
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "a delete that fails after the row" : "a delete");
    // A new company for each run, so the failing delete starts from complete links.
    FileLinkCompany alfa;
    const int32_t a = alfa.db.CreateGeFileLinkUrl(u"a", u"http://a", kTable, kRecord, 1);
    const int32_t b = alfa.db.CreateGeFileLinkUrl(u"b", u"http://b", kTable, kRecord, 1);
    for (const int32_t id : {a, b}) {
      // Both links get both texts and a digest, so the other link can show that nothing beyond the
      // deleted one is taken.
      alfa.db.SaveFileLinkCustomTextData(id, u"sérsniðið");
      alfa.db.SaveFileLinkRawTextData(id, u"hrátt");
      alfa.db.InsertMD5Hash(IntToStr(id), kDigest, u"skjal", id, false);
    }
    TvqTable& links = tables::GeFileLinkTable(alfa.db);
    links.SetIndexNumber(0);
    // Delete works on the current row, so the table has to stand on the first link. The saves
    // above may have moved it.
    ASSERT_TRUE(links.Findkey({Variant::Integer(a)}));
    // The row itself is gone when this runs.
    if (failing) links.AfterPostDelete = [](TvqTable&) { throw Exception(u"the disk is full"); };
    String error;
    try {
      links.Delete();
    } catch (const Exception& e) {
      error = e.Message();
    }
    // The table object is shared, so the hook is cleared before anything else uses it.
    links.AfterPostDelete = nullptr;
    EXPECT_EQ(error, failing ? u"the disk is full" : u"");

    for (const int32_t id : {a, b}) {
      SCOPED_TRACE(id == a ? "the deleted link" : "the other link");
      // When the delete fails, both links must be whole again: row, content, two texts and digest.
      // Otherwise only the second one is.
      const bool kept = failing || id == b;
      EXPECT_EQ(links.Findkey({Variant::Integer(id)}), kept);
      EXPECT_EQ(alfa.PieceLengths(id).empty(), !kept);
      EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id, 101), kept ? 1 : 0);
      EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id, 102), kept ? 1 : 0);
      EXPECT_EQ(alfa.db.GetMD5Hash(kDigest, id).empty(), !kept);
    }
  }
}

TEST(FileLinks, AttachmentNamesAreOneDelimitedTextWithTheirFoldersOnRequest) {
  FileLinkCompany alfa;
  EXPECT_EQ(alfa.db.GetAllAttachmentNames(kTable, kRecord, false), u"");
  alfa.db.CreateGeFileLink(u"a.pdf", u"C:\\D\\", kTable, kRecord, 1, true);
  alfa.db.CreateGeFileLink(u"my file.pdf", u"/srv/x", kTable, kRecord, 1, true);
  alfa.db.CreateGeFileLinkUrl(u"x;\"y\"", u"http://y", kTable, kRecord, 2);
  alfa.db.CreateGeFileLinkUrl(u"Þór", u"http://z", kTable, kRecord + 1, 2);
  // A name with a space, a separator or a quote is put in quotes, and quotes inside it are
  // doubled: x;"y" becomes "x;""y""".
  EXPECT_EQ(alfa.db.GetAllAttachmentNames(kTable, kRecord, false),
            u"a.pdf;\"my file.pdf\";\"x;\"\"y\"\"\"");
  // A missing delimiter is added between folder and name in the folder's own style, here a slash
  // after /srv/x. The web link has no folder and gives its name alone.
  EXPECT_EQ(alfa.db.GetAllAttachmentNames(kTable, kRecord, true),
            u"C:\\D\\a.pdf;\"/srv/x/my file.pdf\";\"x;\"\"y\"\"\"");
  // Letters outside ASCII do not cause quoting.
  EXPECT_EQ(alfa.db.GetAllAttachmentNames(kTable, kRecord + 1, false), u"Þór");
}

TEST(FileLinks, ACopyLinksTheSourcesDiskFilesOnTheTarget) {
  FileLinkCompany alfa;
  MakeFolder(alfa.files.File(u"Docs"));
  const String folder = alfa.files.File(u"Docs");  // stored without a closing delimiter
  alfa.db.CreateGeFileLink(u"a.pdf", folder, kTable, kRecord, kKind, false);
  alfa.db.CreateGeFileLink(u"b.pdf", folder, kTable, kRecord, kKind, false);
  alfa.db.CreateGeFileLinkUrl(u"web", u"http://w", kTable, kRecord, kKind);  // no folder
  // Forced, as the folder does not exist. The copy below leaves this link out, and the web link
  // too, so two of the four arrive.
  alfa.db.CreateGeFileLink(u"c.pdf", u"C:\\Gone\\", kTable, kRecord, kKind, true);
  int32_t target = 90;
  for (bool fromNull : {false, true}) {
    SCOPED_TRACE(fromNull ? "source made by the factory" : "source is the object itself");
    // A new target for each run, so the second copy is not added to the first.
    ++target;
    alfa.db.CopyGeFileLink(kTable, kRecord, kKind, kTable, target, 3,
                           fromNull ? nullptr : &alfa.db);
    EXPECT_EQ(alfa.db.FileLinkCount(kTable, target, 3), 2);
    EXPECT_EQ(alfa.db.GetAllAttachmentNames(kTable, target, true),
              folder + u"/a.pdf;" + folder + u"/b.pdf");
    // The source keeps all its links, including the two that were not copied.
    EXPECT_EQ(alfa.db.FileLinkCount(kTable, kRecord, kKind), 4);
  }
}

TEST(FileLinks, AMovedLinkKeepsItsIdContentAndBothTexts) {
  FileLinkCompany alfa;
  const int32_t web = alfa.db.CreateGeFileLinkUrl(u"web", u"http://w", kTable, kRecord, kKind);
  const int32_t disk = alfa.db.CreateGeFileLink(u"a.pdf", u"C:\\D\\", kTable, kRecord, kKind, true);
  alfa.db.SaveFileLinkCustomTextData(web, u"sérsniðið");
  alfa.db.SaveFileLinkRawTextData(web, u"hrátt");
  // Already at the target with file id 1, so the moved links have to continue with 2 and 3.
  const int32_t there = alfa.db.CreateGeFileLink(u"t.pdf", u"C:\\D\\", kTable, 50, 4, true);

  alfa.db.MoveAllFileLinkAttachmentsFromRecordToRecord(kTable, kRecord, kKind, kTable, 50, 4);
  EXPECT_EQ(alfa.db.FileLinkCount(kTable, kRecord, kKind), 0);
  EXPECT_EQ(alfa.db.GetAllAttachmentFileLinkIDS(kTable, 50, 4),
            (std::vector<int32_t>{there, web, disk}));
  EXPECT_EQ(FieldOfLink(alfa, web, u"FileId"), 2);
  EXPECT_EQ(FieldOfLink(alfa, disk, u"FileId"), 3);
  EXPECT_EQ(alfa.db.LoadFileLinkData(web), u"http://w");
  // The texts are filed under the link's id, which the move keeps; a move that made new links
  // would leave them behind.
  EXPECT_EQ(alfa.db.LoadGeMemo(kLinkTable, web, 101), u"sérsniðið");
  EXPECT_EQ(alfa.db.LoadGeMemo(kLinkTable, web, 102), u"hrátt");

  // Missing ids are passed over; an empty target numbers from 0.
  alfa.db.SaveAllAttachmentFilesInListAs({disk + 100, disk}, kTable, 60, 1);
  EXPECT_EQ(FieldOfLink(alfa, disk, u"TableRecordId"), 60);
  EXPECT_EQ(FieldOfLink(alfa, disk, u"FileId"), 0);
}

TEST(FileLinks, TheTwoTextsAreReplacedOrRemovedAndAMissingLinkIsLeft) {
  FileLinkCompany alfa;
  const int32_t id = alfa.db.CreateGeFileLink(u"a.pdf", u"C:\\D\\", kTable, kRecord, kKind, true);
  // Takes three memo rows, so the short text saved later must remove the surplus rows as well as
  // overwrite the first.
  const String longText = Repeat(u'á', 4500);
  TvqTable& links = tables::GeFileLinkTable(alfa.db);
  // Switched off on purpose, so a save that leaves the setting on would be seen below.
  links.SameBufferCheckOnEditPost = false;
  alfa.db.SaveFileLinkCustomTextData(id, longText);
  alfa.db.SaveFileLinkRawTextData(id, u"hrátt");
  EXPECT_FALSE(links.SameBufferCheckOnEditPost);  // the caller's setting is kept
  links.SameBufferCheckOnEditPost = true;
  EXPECT_EQ(alfa.db.LoadGeMemo(kLinkTable, id, 101), longText);
  EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id, 101), 3);

  alfa.db.SaveFileLinkCustomTextData(id, u"stutt");
  EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id, 101), 1);
  // Saving an empty text removes the memo rows and does not store an empty one.
  alfa.db.SaveFileLinkCustomTextData(id, u"");
  alfa.db.SaveFileLinkRawTextData(id, u"");
  EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id, 101), 0);
  EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id, 102), 0);

  // No link has this id, so neither call may leave memo rows without an owner.
  alfa.db.SaveFileLinkCustomTextData(id + 1, u"x");
  alfa.db.SaveFileLinkRawTextData(id + 1, u"x");
  EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id + 1, 101), 0);
  EXPECT_EQ(alfa.db.GeMemoCount(kLinkTable, id + 1, 102), 0);
}

TEST(FileLinks, AProjectInvoicesAttachmentIsNamedInTheAttachmentFolder) {
  FileLinkCompany alfa;
  struct Case {
    String folder, expected;
  };
  const String local = alfa.files.Path() + u"att";
  // The delimiter follows the folder's style and is added only when missing. The slash in the
  // project P/1 becomes an underscore, since it would otherwise name a subfolder.
  const Case cases[] = {
      {u"D:\\Att", u"D:\\Att\\Job-P_1-Iv-42.PDF"},
      {u"D:\\Att\\", u"D:\\Att\\Job-P_1-Iv-42.PDF"},
      {local, local + u"/Job-P_1-Iv-42.PDF"},
  };
  for (const Case& c : cases) {
    // Control text 95 is where the attachment folder is read from. The loop ends with the local
    // folder set, and the existence checks after it depend on that.
    alfa.db.SetGeCtrlString(95, c.folder);
    EXPECT_EQ(alfa.db.ProjectInvoiceAttachmentFileName(u"P/1", 42), c.expected);
  }
  EXPECT_FALSE(alfa.db.ProjectInvoiceAttachmentExists(u"P/1", 42));
  MakeFolder(local + u"/Job-P_1-Iv-42.PDF");  // a folder of that name does not count
  EXPECT_FALSE(alfa.db.ProjectInvoiceAttachmentExists(u"P/1", 42));
  // Written in small letters while the built name has Job, Iv and PDF, so the file has to be found
  // in any letter case. The invoice is 7 because 42 is already taken by a folder.
  std::ofstream(ToUtf8(local + u"/job-p_1-iv-7.pdf")) << "%PDF";
  EXPECT_TRUE(alfa.db.ProjectInvoiceAttachmentExists(u"P/1", 7));
}

TEST(FileLinks, TheListCallsGoThroughTheAttachmentHelper) {
  FileLinkCompany alfa;
  // A null list is accepted by both calls, and copying from a record without links adds nothing:
  // record 8 holds just two links at the end.
  alfa.db.LoadFileLink(kTable, kRecord, kKind, nullptr);
  alfa.db.SaveFileLink(nullptr);
  alfa.db.CopyAllFileLinkAttachmentsFromRecordToRecord(kTable, kRecord, kKind, kTable, 8, kKind);
  EXPECT_EQ(alfa.db.FirstFileLink(kTable, kRecord, kKind), u"");

  alfa.db.CreateGeFileLinkUrl(u"w", u"http://w", kTable, kRecord, kKind);
  alfa.db.CreateGeFileLinkUrl(u"v", u"http://v", kTable, kRecord, kKind);
  // The link made first is the first link, not the one first by name.
  EXPECT_EQ(alfa.db.FirstFileLink(kTable, kRecord, kKind), u"w");
  EXPECT_EQ(alfa.db.FileLinksAsString(kTable, kRecord, kKind), u"w;v");
  // Unlike CopyGeFileLink, which passes over web links, this copy takes them along with their
  // content.
  alfa.db.CopyAllFileLinkAttachmentsFromRecordToRecord(kTable, kRecord, kKind, kTable, 8, kKind);
  TGeFileLinkList copies;
  alfa.db.LoadFileLink(kTable, 8, kKind, &copies);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1]->FileData, u"http://v");
  // The content can also be fetched through a loaded item. The copy gives the source's address, so
  // it can be read from its own record.
  EXPECT_EQ(alfa.db.GetFileLinkData(*copies[0]), u"http://w");
}

}  // namespace
}  // namespace brennic
