// Links to files on disk and to folders (the attachment folder of a table, copies under a free
// name, a failing copy that leaves nothing), updates, refreshes, moves to the vendor-invoice
// pool and deletes with what they keep, and the names from data that must stay in their folder.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "companydb/file_link_helper_fixture.h"
#include "foundation/file_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic::test {
namespace {

// Tests file links whose content lies on disk, in the database or at an address, through save,
// update, refresh, copy, move and delete. Each test fills a Save, runs it to get a link id, and
// then reads the link row, its folder row and the stored bytes or file back through the fixture.
// The case lists run on one database, so links, folder rows and settings from one case are still
// there for the next. Cases therefore use owners of their own or put settings back.
constexpr auto kVendorInvoice = TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice;

// Replaces a file that is already there and writes the bytes unchanged, as the stream is binary.
// The stream is a temporary, so the file is closed when the statement ends and can be read at
// once. The folder must exist beforehand.
void WriteFile(const String& path, const std::string& bytes) {
  std::ofstream(ToUtf8(path), std::ios::binary) << bytes;
}

// Adds the connect folder and some readers of link and folder rows to the save fixture. Pool files
// saved on disk with a bare name end up in that folder.
class FileLinkDisk : public FileLinkHelperSave {
 protected:
  FileLinkDisk() {
    connect = alfa.files.File(u"connect/");
    ForceDirectories(connect);
    alfa.db.SetGeCtrlString(43, connect);
  }

  String TextOf(int32_t id, const char16_t* field) {
    return Link(id).vqFieldByName(field)->GetAsString();
  }
  // Writes straight to the link row, past the helper. Tests use it to store values a save would
  // change, such as a file name that still holds a folder.
  void SetField(int32_t id, const char16_t* field, const String& value) {
    TvqTable& links = Link(id);
    links.Edit();
    links.vqFieldByName(field)->SetAsString(value);
    links.Post();
  }
  // A link holds only the number of its folder row, so the path takes a second search. The text
  // comes back as stored, with its own slashes, and some tests compare exactly that.
  String FolderOf(int32_t id) {
    TvqTable& folders = tables::GeFilePathTable(alfa.db);
    folders.SetIndexNumber(0);
    EXPECT_TRUE(folders.Findkey({Variant::Integer(IntOf(id, u"PathIndex"))}));
    return folders.vqFieldByName(u"Path")->GetAsString();
  }
  // Counts the folder rows, so a test can tell whether a save added one or reused one.
  size_t FolderRows() { return alfa.Column(tables::GeFilePathTable(alfa.db), u"Path").size(); }
  // A document of the vendor-invoice pool, which checks no owner record: table 8711.
  Save PoolFile(const String& fileName, const std::string& bytes = "%PDF a") {
    Save save;
    save.FileName = fileName;
    save.FileData = bytes;
    save.FileLinkType = kOnDisk;
    // The table is left at 0 because the destination decides it: a pool link gets table 8711 and
    // MiscId 300. Record 77 needs no row of its own.
    save.TableID = 0;
    save.TableRecordID = 77;
    save.Destination = kVendorInvoice;
    return save;
  }

  String connect;  // control string 43, the AP-invoice connect folder
};

// The edge cases of the save, update, copy and delete: each case on owners of its own.
TEST_F(FileLinkDisk, StoringLinksEdgeCases) {
  RunCases({
      {"numbered per owner and kind",
       [&] {
         Save save;
         save.TableRecordID = NewOwner();
         const int32_t a = Run(save), b = Run(save);
         // A second kind for the same owner starts its own numbering, so this link gets FileId 1
         // again and not 3.
         save.MiscId = 5;
         const int32_t c = Run(save);
         EXPECT_EQ(IntOf(a, u"FileId"), 1);
         EXPECT_EQ(IntOf(b, u"FileId"), 2);
         EXPECT_EQ(IntOf(c, u"FileId"), 1);
       }},
      {"100 bytes stored zipped in one row",
       [&] {
         Save save;
         save.FileData = AnsiStr(100, 'q');
         const int32_t id = Run(save);
         ASSERT_EQ(alfa.PieceLengths(id).size(), 1u);
         // FileSize is compared with the length of the stored piece, not with the 100 bytes that
         // were saved. The next check shows that reading gives back the full content.
         EXPECT_EQ(IntOf(id, u"FileSize"), static_cast<int32_t>(alfa.PieceLengths(id)[0]));
         EXPECT_EQ(StoredBytes(id), save.FileData);
       }},
      {"an address stored as it is",
       [&] {
         Save save;
         save.FileLinkType = kOnWeb;
         save.Url = u"https://skjol.example/1";
         const int32_t id = Run(save);
         EXPECT_EQ(alfa.db.LoadFileLinkData(id), save.Url);
         // FileSize counts the characters of the address, here 23.
         EXPECT_EQ(IntOf(id, u"FileSize"), 23);
       }},
      {"a name without a folder is copied beside the one there, the folder kept once",
       [&] {
         WriteFile(connect + u"a.pdf", "old");
         // Counted before this list has saved anything to the connect folder. An earlier case that
         // did so would already have made the folder row, and the sum of one more would no longer
         // hold.
         const size_t folders = FolderRows();
         const int32_t id = Run(PoolFile(u"a.pdf", "%PDF new"));
         const int32_t second = Run(PoolFile(u"b.pdf"));
         // The name is taken, so the copy gets the number 001 before its extension, and the file
         // already there keeps its content.
         EXPECT_EQ(TextOf(id, u"Filename"), u"a-001.pdf");
         EXPECT_EQ(ReadFile(connect + u"a-001.pdf"), "%PDF new");
         EXPECT_EQ(ReadFile(connect + u"a.pdf"), "old");
         EXPECT_EQ(FolderOf(id), connect);
         EXPECT_EQ(IntOf(second, u"PathIndex"), IntOf(id, u"PathIndex"));
         EXPECT_EQ(FolderRows(), folders + 1);
       }},
      {"GE-COPY-ATTACHMENTS copies a name with a folder too",
       [&] {
         // With this switch off, a name with a folder is linked where it lies. With it on, the
         // bytes are copied to the folder in control string 93 and the given folder is dropped.
         alfa.db.SetGeCtrlNumber(17713, 1);
         alfa.db.SetGeCtrlString(93, connect);
         WriteFile(connect + u"c.pdf", "old");
         const int32_t id = Run(PoolFile(u"C:\\inn\\c.pdf", "%PDF c"));
         // Switched off again right after the save, because the cases that follow use the same
         // database.
         alfa.db.SetGeCtrlNumber(17713, 0);
         EXPECT_EQ(TextOf(id, u"Filename"), u"c-001.pdf");
         EXPECT_EQ(ReadFile(connect + u"c-001.pdf"), "%PDF c");
         EXPECT_EQ(FolderOf(id), connect);
       }},
      {"the same bytes twice only without the duplicate check",
       [&] {
         Save save;
         // Bytes that no earlier case has saved, so the first save passes the duplicate check and
         // only the second can fail it.
         save.FileData = "einstakt";
         save.NoDuplicates = true;
         Run(save);
         EXPECT_THROW(Run(save), Exception);
         save.NoDuplicates = false;
         EXPECT_GT(Run(save), 0);
       }},
      {"a pool document needs no owner",
       [&] {
         Save save;
         save.TableID = 0;
         save.TableRecordID = 42;
         save.Destination = kVendorInvoice;
         const int32_t id = Run(save);
         EXPECT_EQ(IntOf(id, u"TableId"), 8711);
         EXPECT_EQ(IntOf(id, u"MiscId"), 300);
       }},
      {"an owner's stamp 8 seconds off passes, 9 fails",
       [&] {
         Save save;
         // Times count in days, so 8.0 / 86400 is eight seconds. The owner's creation stamp may
         // differ by that much, and one second more makes the save raise.
         save.TableRecordCreated = ownerCreated + 8.0 / 86400;
         EXPECT_GT(Run(save), 0);
         save.TableRecordCreated = ownerCreated + 9.0 / 86400;
         EXPECT_THROW(Run(save), Exception);
       }},
      {"an update with the same bytes writes nothing and keeps FileSize",
       [&] {
         const int32_t id = Run(Save());
         const std::vector<size_t> pieces = alfa.PieceLengths(id);
         const int32_t size = IntOf(id, u"FileSize");
         // The arguments after the content are file name, description, address, custom text and
         // raw text. All are empty and the bytes are those already stored, so there is nothing to
         // change.
         helper.UpdateFileLinkAttachment(id, Save().FileData, u"", u"", u"", u"", u"");
         EXPECT_EQ(alfa.PieceLengths(id), pieces);
         EXPECT_EQ(IntOf(id, u"FileSize"), size);
         // Makes the comparison above mean something: two sizes of 0 would also be equal.
         EXPECT_GT(size, 0);
       }},
      {"copies of the source and of a copy point at the source",
       [&] {
         const int32_t source = Run(Save());
         const int32_t first = helper.CreateFileLinkCopy(source);
         const int32_t second = helper.CreateFileLinkCopy(source);
         // A copy of a copy must point at the source, not at the copy it was made from. Links to
         // content are thus one step deep, and a reader never has to follow a chain.
         const int32_t ofCopy = helper.CreateFileLinkCopy(first);
         for (int32_t copy : {first, second, ofCopy}) {
           EXPECT_EQ(IntOf(copy, u"FileDataLink"), source);
         }
       }},
      {"a delete without removeFromDisk keeps the content rows",
       [&] {
         const int32_t id = Run(Save());
         // The last argument decides about the content. With false only the link row goes, and the
         // content can still be loaded by the old id.
         EXPECT_TRUE(helper.DeleteFileLinkAttachment(id, ownerCreated, false));
         EXPECT_FALSE(tables::GeFileLinkTable(alfa.db).Findkey({Variant::Integer(id)}));
         EXPECT_FALSE(alfa.db.LoadFileLinkData(id).empty());
       }},
  });
}

// The save has to undo all it began: after the failure the number of links and of folder rows is
// as before. The folder named a.pdf is not counted in the last check, which lists files only.
TEST_F(FileLinkDisk, ACopyThatFailsLeavesNoLinkFolderRowOrFile) {
  ForceDirectories(connect + u"a.pdf");  // a folder where the copy's file would go
  const size_t links = static_cast<size_t>(LinkCount());
  const size_t folders = FolderRows();
  EXPECT_THROW(Run(PoolFile(u"a.pdf")), Exception);
  EXPECT_EQ(static_cast<size_t>(LinkCount()), links);
  EXPECT_EQ(FolderRows(), folders);
  EXPECT_EQ(ListDirectory(connect, u"*", EntryKind::Files).size(), 0u);
}

TEST_F(FileLinkDisk, FilesOnDiskAndFoldersKeepTheirFolderAsWritten) {
  // Not an AP table and no folder part: the company's own attachment folder, made on first use.
  Save local;
  local.FileName = u"kvittun.pdf";
  local.FileLinkType = kOnDisk;
  const int32_t copied = Run(local);
  // The company's own folder is where a bare name goes if the owner's table is not the invoice
  // pool. The test does not make the folder, so the save has to.
  const String uploads = alfa.company.installation.CompanyFolder(u"ALFA") + u"AttachmentUploads/";
  EXPECT_EQ(ReadFile(uploads + u"kvittun.pdf"), std::string(local.FileData));
  // Both sides are resolved first, because the stored text may spell the same folder differently.
  EXPECT_EQ(ResolvePath(FolderOf(copied)), ResolvePath(uploads));

  // A folder part given: the file stays where it is, the folder row keeps the text.
  const String given = alfa.files.File(u"inn\\skra.pdf");
  // Made with a forward slash, while the name given to the save has a backslash. The save has to
  // find the file all the same and keep the backslash in the folder row.
  ForceDirectories(alfa.files.File(u"inn"));
  WriteFile(alfa.files.File(u"inn/skra.pdf"), "12345");
  Save inPlace;
  inPlace.FileName = given;
  inPlace.FileLinkType = kOnDisk;
  const int32_t linked = Run(inPlace);
  EXPECT_EQ(FolderOf(linked), alfa.files.File(u"inn\\"));
  EXPECT_EQ(TextOf(linked, u"Filename"), u"skra.pdf");
  // Five is the length of the file on disk. The Save still holds its longer sample content, which
  // must not be used for a file that stays in place.
  EXPECT_EQ(IntOf(linked, u"FileSize"), 5);

  // A folder needs no content; a name from a document loses the folder it was written with.
  Save folder;
  folder.FileName = alfa.files.File(u"inn");
  // Cleared so that the save is seen to work without content for a folder, and no content rows are
  // written for it.
  folder.FileData.clear();
  folder.FileLinkType = kDirectory;
  const int32_t dir = Run(folder);
  EXPECT_EQ(TextOf(dir, u"Filename"), u"inn");
  EXPECT_TRUE(alfa.PieceLengths(dir).empty());
  Save document;
  document.FileName = u"scans/INV-7.pdf";
  EXPECT_EQ(TextOf(Run(document), u"Filename"), u"INV-7.pdf");
}

TEST_F(FileLinkDisk, UpdatesRefreshesAndMovesToThePool) {
  RunCases({
      {"an update replaces changed texts and keeps an empty description out",
       [&] {
         Save save;
         save.CustomText = u"{\"a\":1}";
         save.RawText = u"hrátt";
         const int32_t id = Run(save);
         // Set directly so there is an old description to lose. The update below passes an empty
         // one, which must leave it as it is.
         SetField(id, u"Description", u"gömul");
         helper.UpdateFileLinkAttachment(id, "%PDF nytt", u"", u"", u"", u"{\"b\":2}", u"");
         // Memo page 101 holds the custom text and page 102 the raw text, both under the link's
         // id. The empty raw text clears its memo, whereas an empty description changes nothing.
         EXPECT_EQ(alfa.db.LoadGeMemo(10294, id, 101), u"{\"b\":2}");
         EXPECT_EQ(alfa.db.LoadGeMemo(10294, id, 102), u"");
         EXPECT_EQ(TextOf(id, u"Description"), u"gömul");
         EXPECT_EQ(StoredBytes(id), "%PDF nytt");
         helper.UpdateFileLinkAttachment(id, "", u"", u"ný", u"", u"{\"b\":2}", u"");
         EXPECT_EQ(TextOf(id, u"Description"), u"ný");
       }},
      {"an update of a web link renames it and replaces its address",
       [&] {
         Save web;
         web.FileLinkType = kOnWeb;
         web.FileName = u"Gamalt";
         web.Url = u"https://a.example/1";
         const int32_t id = Run(web);
         // For a web link the address is the content, so it is replaced through the address
         // argument while the data stays empty.
         helper.UpdateFileLinkAttachment(id, "", u"Nýtt", u"", u"https://a.example/2", u"", u"");
         EXPECT_EQ(TextOf(id, u"Filename"), u"Nýtt");
         EXPECT_EQ(alfa.db.LoadFileLinkData(id), u"https://a.example/2");
       }},
      {"an update of a missing link",
       [&] {
         ExpectRaises([&] { helper.UpdateFileLinkAttachment(99999, "x", u"", u"", u"", u"", u""); },
                      u"Finn ekki skrá með auðkennið 99999");
       }},
      {"a refresh rewrites the owner's last link only",
       [&] {
         Save save;
         save.TableRecordID = NewOwner();
         const int32_t first = Run(save);
         const int32_t last = Run(save);
         // The call names an owner and kind, not a link. Of the two links it must pick the last
         // one, and the first keeps its bytes.
         const int32_t refreshed =
             helper.RefreshFileLinkAttachment("%PDF ferskt", u"x.pdf", u"", kFolderTable,
                                              save.TableRecordID, 0, 0, kInDatabase, u"", u"");
         EXPECT_EQ(refreshed, last);
         EXPECT_EQ(StoredBytes(last), "%PDF ferskt");
         EXPECT_EQ(StoredBytes(first), save.FileData);
       }},
      {"a refresh of an owner without links saves a new one",
       [&] {
         const int32_t owner = NewOwner();
         // With no link to rewrite, the refresh becomes a save, so the result is a new id with the
         // first number of its owner.
         const int32_t id = helper.RefreshFileLinkAttachment("%PDF", u"n.pdf", u"", kFolderTable,
                                                             owner, 0, 0, kInDatabase, u"", u"");
         EXPECT_EQ(IntOf(id, u"TableRecordId"), owner);
         EXPECT_EQ(IntOf(id, u"FileId"), 1);
       }},
      {"a refresh of a file on disk rewrites it in the attachment folder",
       [&] {
         const int32_t id = Run(PoolFile(u"r.pdf", "gamalt"));
         // Names the pool by its real table, record and kind, 8711, 77 and 300, since a refresh
         // has no Save whose destination would fill them in.
         helper.RefreshFileLinkAttachment("nytt", u"r.pdf", u"", 8711, 77, 300, 0, kOnDisk, u"",
                                          u"");
         // Read under the name the link already had. A refresh that wrote a second file beside it
         // would leave the old bytes here.
         EXPECT_EQ(ReadFile(connect + TextOf(id, u"Filename")), "nytt");
       }},
      {"imported documents go back to the pool, numbered after its last",
       [&] {
         Save pool = PoolFile(u"p.pdf");
         pool.FileLinkType = kInDatabase;
         pool.TableRecordID = 0;
         const int32_t inPool = Run(pool);
         const int32_t second = Run(pool);
         for (int32_t id : {inPool, second}) alfa.db.UpdateGeFileLink(id, -1, 0, -1, -1);
         // Four links on record 55 follow: an imported one marked processed, one from the web
         // service without a status, a manual one, and a copy of the first.
         Save bound = pool;
         bound.TableRecordID = 55;
         bound.Origin = TComboBox_GeFileLinkOrigin::_cbFOFileImport;
         bound.Status = TComboBox_GeFileLinkStatus::_cbGeFsProcessed;
         const int32_t processed = Run(bound);
         bound.Origin = TComboBox_GeFileLinkOrigin::_cbFOWebService;
         bound.Status = TComboBox_GeFileLinkStatus::_cbGeFsNone;
         const int32_t unmarked = Run(bound);
         bound.Origin = TComboBox_GeFileLinkOrigin::_cbFOManual;
         const int32_t manual = Run(bound);
         const int32_t copy = helper.CreateFileLinkCopy(processed);  // has a FileDataLink
         // Only the imported and the web service link go back. The manual one was never in the
         // pool, and the copy is held back because it points at another link's content.
         EXPECT_EQ(helper.MoveFileLinksToOrigin(8711, 55, 300), 2);
         EXPECT_EQ(IntOf(processed, u"TableRecordId"), 0);
         // The pool already holds numbers 1 and 2, so the moved links get 3 and 4 and no number is
         // used twice.
         EXPECT_EQ(IntOf(processed, u"FileId"), 3);
         EXPECT_EQ(IntOf(processed, u"Status"), 2);  // ready for processing
         EXPECT_EQ(IntOf(unmarked, u"FileId"), 4);
         // Only a processed link is set to ready. One without a status keeps 0 when it moves.
         EXPECT_EQ(IntOf(unmarked, u"Status"), 0);
         EXPECT_EQ(IntOf(manual, u"TableRecordId"), 55);
         EXPECT_EQ(IntOf(copy, u"TableRecordId"), 55);
         EXPECT_EQ(IntOf(inPool, u"FileId"), 1);
       }},
      {"a status and a destination are set, a missing link is no error",
       [&] {
         const int32_t id = Run(Save());
         helper.UpdateFileLinkStatus(id, TComboBox_GeFileLinkStatus::_cbGeFsError);
         helper.UpdateFileLinkDestinationType(id, kVendorInvoice);
         EXPECT_EQ(IntOf(id, u"Status"), 5);
         EXPECT_EQ(IntOf(id, u"FileDestinationType"), 1);
         // Passes if nothing is raised, unlike the attachment update above, which raises for the
         // same missing id.
         helper.UpdateFileLinkStatus(99999, TComboBox_GeFileLinkStatus::_cbGeFsError);
       }},
      {"a delete of a missing link",
       [&] {
         ExpectRaises([&] { helper.DeleteFileLinkAttachment(99999, 0, true); },
                      u"Finn ekki skráartenginu með auðkennið 99999");
       }},
  });
}

TEST_F(FileLinkDisk, ADeleteFromDiskKeepsWhatOtherLinksStillUse) {
  // Content reached by a copy stays; content of its own goes.
  const int32_t shared = Run(Save());
  const int32_t copy = helper.CreateFileLinkCopy(shared);
  // Asks for the content to go too, but the copy's FileDataLink still points at it. The link row
  // goes, the content stays, and the copy can still be read.
  EXPECT_TRUE(helper.DeleteFileLinkAttachment(shared, ownerCreated, true));
  EXPECT_FALSE(alfa.db.LoadFileLinkData(shared).empty());
  EXPECT_EQ(helper.GetFileLinkData(ItemOf(copy)), u"%PDF-1.4 sample");
  Save other;
  other.FileData = "%PDF annad";
  const int32_t alone = Run(other);
  EXPECT_TRUE(helper.DeleteFileLinkAttachment(alone, ownerCreated, true));
  // No other link uses this content, so the same call removes it together with the link.
  EXPECT_TRUE(alfa.db.LoadFileLinkData(alone).empty());

  // A file another link's folder row and name still name stays; the last one's delete removes it.
  ForceDirectories(alfa.files.File(u"skjol"));
  const String file = alfa.files.File(u"skjol/s.pdf");
  WriteFile(file, "s");
  const int32_t first =
      alfa.db.CreateGeFileLink(u"s.pdf", alfa.files.File(u"skjol"), kFolderTable, owner, 0, false);
  // Names the same file in other words: capitals in the name and a slash after the folder. The
  // delete of the first link must see past both differences, or it would remove a file still in
  // use.
  const int32_t second =
      alfa.db.CreateGeFileLink(u"S.PDF", alfa.files.File(u"skjol/"), kFolderTable, owner, 1, false);
  EXPECT_TRUE(helper.DeleteFileLinkAttachment(first, ownerCreated, true));
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(helper.DeleteFileLinkAttachment(second, ownerCreated, true));
  EXPECT_FALSE(FileExists(file));

  // The owner's stamp is compared also for a stamp of 0.
  const int32_t stamped = Run(Save());
  // A stamp of 0 is not taken as a request to skip the comparison. The delete raises, and the next
  // line shows that the link is still there.
  EXPECT_THROW(helper.DeleteFileLinkAttachment(stamped, 0, false), Exception);
  EXPECT_GT(IntOf(stamped, u"FileId"), 0);
}

// Stored names come from data: one that would leave its folder is refused by every write and
// delete on disk, which then writes and deletes nothing.
TEST_F(FileLinkDisk, StoredNamesThatLeaveTheirFolderAreRefused) {
  // Stands for the work folder during this test, so what the opening calls put there can be listed
  // at the end.
  const OwnWorkPath work;
  // The inner folder a must exist for the second name to lead anywhere: a/../../x goes into a,
  // back to skjol and up once more, to the same outside file that the first name reaches directly.
  ForceDirectories(alfa.files.File(u"skjol/a"));
  const String outside = alfa.files.File(u"x");
  WriteFile(outside, "utan");
  for (const String name : {u"..\\x", u"a/../../x"}) {
    SCOPED_TRACE(ToUtf8(name));
    const int32_t content = Run(Save());
    // Stored behind the helper's back, because a save would cut the folder off the name and
    // nothing would be left to refuse.
    SetField(content, u"Filename", name);
    const int32_t disk =
        alfa.db.CreateGeFileLink(u"y", alfa.files.File(u"skjol/"), kFolderTable, owner, 0, true);
    SetField(disk, u"Filename", name);
    // Covers both kinds of link, content in the database and a file on disk, for saving to a
    // folder and for opening, and the delete for the disk link alone.
    const std::function<void()> refused[] = {
        [&] { helper.SaveFileLinkDataToTempFolder(content, alfa.files.File(u"skjol/")); },
        [&] { helper.OpenFileLinkAttachment(content); },
        [&] { helper.SaveFileLinkDataToTempFolder(disk, alfa.files.File(u"skjol/")); },
        [&] { helper.OpenFileLinkAttachment(disk); },
        [&] { helper.DeleteFileLinkAttachment(disk, ownerCreated, true); },
    };
    for (const auto& call : refused) {
      // A plain try is used instead of EXPECT_THROW because the message is checked as well: it
      // must contain the name as stored. A call that does not raise is reported, and the remaining
      // calls still run.
      try {
        call();
        ADD_FAILURE() << "not refused";
      } catch (const Exception& error) {
        EXPECT_NE(error.Message().find(name), String::npos) << ToUtf8(error.Message());
      }
    }
    // Each name would lead to this file, so unchanged bytes show that it was neither overwritten
    // nor deleted.
    EXPECT_EQ(ReadFile(outside), "utan");
    EXPECT_EQ(ListDirectory(alfa.files.File(u"skjol/"), u"*", EntryKind::Files).size(), 0u);
    EXPECT_EQ(IntOf(disk, u"RecordId"), disk);  // the link stays
  }
  // An entry with a slash lies inside a subfolder. Empty subfolders may remain from the refused
  // calls, but no file in them.
  for (const String& entry : work.Entries()) {
    if (entry.find(u'/') != String::npos) ADD_FAILURE() << ToUtf8(entry);  // a file was written
  }
}

}  // namespace
}  // namespace brennic::test
