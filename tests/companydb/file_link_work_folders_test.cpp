// Link lists and links written out: the list's own operations, a link's file in a work folder
// (under a free name, or copied from disk), the work folder made here or given by the caller,
// the bytes of an owner's last link, and what is handed to the document opener.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "companydb/file_link_helper_fixture.h"
#include "companydb/numbering_fixture.h"
#include "foundation/file_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic::test {
namespace {

// Only the two names are filled in. A case that saves the item has to set the owner and link type
// itself, as the folder case does. The list takes ownership when the item is pushed.
std::unique_ptr<TGeFileLinkItem> Item(const String& fileName, const String& shortName) {
  auto item = std::make_unique<TGeFileLinkItem>();
  item->FileName = fileName;
  item->FileNameShort = shortName;
  return item;
}

class FileLinkWorkFolders : public FileLinkHelperSave {
 protected:
  // Describes a web link without storing it; nothing reaches the tables until Run is called. The
  // owner stays at the default of Save unless the case sets TableRecordID.
  Save Web(const String& url) {
    Save save;
    save.FileLinkType = kOnWeb;
    save.FileName = u"Vefur";
    save.Url = url;
    return save;
  }

  // Declared before the opener, so the opener is put back first and the work path after it, both
  // before the base fixture is torn down.
  OwnWorkPath work;
  OpenerSpy opener;
};

// The edge cases of the lists and the work folders.
TEST_F(FileLinkWorkFolders, ListsAndWorkFolderEdgeCases) {
  RunCases({
      {"a list's names joined by the list separator",
       [&] {
         TGeFileLinkList list;
         EXPECT_EQ(list.FileLinksAsString(), u"");
         list.push_back(Item(u"C:\\a\\x.pdf", u"x.pdf"));
         list.push_back(Item(u"y.pdf", u"y.pdf"));
         // The join takes FileName, with its folder where there is one, and not the short name;
         // otherwise the first entry would be x.pdf.
         EXPECT_EQ(list.FileLinksAsString(), u"C:\\a\\x.pdf;y.pdf");
       }},
      {"a short name found in any letter case, and handed over when removed",
       [&] {
         TGeFileLinkList list;
         list.push_back(Item(u"a", u"Reikningur.PDF"));
         list.push_back(Item(u"b", u"kvittun.pdf"));
         // The result is a zero-based position, so 0 is a hit and only -1 means not found.
         EXPECT_EQ(list.HasFileName(u"KVITTUN.pdf"), 1);
         EXPECT_EQ(list.HasFileName(u"annad.pdf"), -1);
         // The caller owns the removed item. Its FileName shows that the first item was taken, and
         // the second removal below finds nothing and gives null.
         const std::unique_ptr<TGeFileLinkItem> removed = list.RemoveFileName(u"reikningur.pdf");
         ASSERT_NE(removed, nullptr);
         EXPECT_EQ(removed->FileName, u"a");
         EXPECT_EQ(list.size(), 1u);
         EXPECT_EQ(list.RemoveFileName(u"reikningur.pdf"), nullptr);
       }},
      {"messages display addresses are given out with the language",
       [&] {
         // A fresh owner keeps links from other cases out of the list, so the count of three and
         // the positions hold.
         const int32_t owner = NewOwner();
         for (const String url :
              {u"https://x.is/api/v1/messages/display/1",
               u"https://x.is/API/V1/MESSAGES/DISPLAY/2?LANG=en", u"https://x.is/other"}) {
           Save save = Web(url);
           save.TableRecordID = owner;
           Run(save);
         }
         TGeFileLinkList list;
         helper.LoadFileLink(kFolderTable, owner, 0, list, false);
         ASSERT_EQ(list.size(), 3u);
         // The language is added when the address is given out and has none.
         EXPECT_EQ(list[0]->FileData, u"https://x.is/api/v1/messages/display/1?lang=is");
         // The path is recognised in any letter case, and a LANG already present is left as it is,
         // so no second one is appended.
         EXPECT_EQ(list[1]->FileData, u"https://x.is/API/V1/MESSAGES/DISPLAY/2?LANG=en");
         EXPECT_EQ(list[2]->FileData, u"https://x.is/other");
       }},
      {"the same content twice in one folder gets -001 the second time",
       [&] {
         const int32_t id = Run(Save());
         const String folder = alfa.files.File(u"tvisvar/");
         ForceDirectories(folder);
         EXPECT_EQ(helper.SaveFileLinkDataToTempFolder(id, folder), folder + u"skra.pdf");
         // The number goes before the extension and the first file stays. A link to a file on disk
         // behaves differently: its older copy is replaced under the same name.
         EXPECT_EQ(helper.SaveFileLinkDataToTempFolder(id, folder), folder + u"skra-001.pdf");
         EXPECT_EQ(ReadFile(folder + u"skra-001.pdf"), std::string(Save().FileData));
       }},
      {"a copy of a copy is written with the content of the source",
       [&] {
         Save save;
         save.FileData = "%PDF afrit";
         const int32_t source = Run(save);
         // Two copies deep, so the content must still be reached when the link copied from is
         // itself a copy.
         const int32_t copy = helper.CreateFileLinkCopy(helper.CreateFileLinkCopy(source));
         const String path = helper.SaveFileLinkDataToTempFolder(copy, String());
         EXPECT_EQ(ReadFile(path), "%PDF afrit");
         EXPECT_EQ(helper.GetFileLinkData(ItemOf(copy)), u"%PDF afrit");
       }},
      {"a folder saved from a list is not read",
       [&] {
         TGeFileLinkList list;
         // The name is a real directory. The type kDirectory is what keeps the save from treating
         // it as a file with content, so no content rows appear.
         list.push_back(Item(alfa.files.Path(), u"mappa"));
         list[0]->TableId = kFolderTable;
         list[0]->TableRecordId = owner;
         list[0]->FileLinkType = kDirectory;
         helper.SaveFileLink(list);
         // Saving writes the new link's id back into the list item.
         EXPECT_GT(list[0]->FileLinkId, 0);
         EXPECT_TRUE(alfa.PieceLengths(list[0]->FileLinkId).empty());
       }},
      {"a missing link",
       [&] {
         // Starts non-empty, so the check below proves that the bytes are cleared when no link is
         // found.
         AnsiStr bytes = "x";
         EXPECT_EQ(helper.LoadFileLinkAttachment(kFolderTable, NewOwner(), 0, bytes), 0);
         EXPECT_TRUE(bytes.empty());
         // Opening an unknown id just returns false, while writing its file raises an exception
         // with the id in the message.
         EXPECT_FALSE(helper.OpenFileLinkAttachment(99999));
         ExpectRaises([&] { helper.SaveFileLinkDataToTempFolder(99999, String()); },
                      u"Finn ekki skráartenginu með auðkennið 99999");
       }},
  });
}

TEST_F(FileLinkWorkFolders, StoredFilesAreWrittenAsSavedAndOnlyAMadeFolderIsCleaned) {
  Save save;
  // The length is given because the text holds a zero byte: 4 for %PDF, 1 for the zero, 2 for the
  // high bytes and 6 for the rest make 13. Without it a C string would end after 4.
  save.FileData = AnsiStr("%PDF\0\xff\x80 bytes", 13);
  const int32_t id = Run(save);
  const String path = helper.SaveFileLinkDataToTempFolder(id, String());
  EXPECT_EQ(ReadFile(path), std::string(save.FileData));
  const String made = helper.WorkFolderName();
  // The compared length is the work path plus one character, the X; the rest of the made folder's
  // name is left open.
  EXPECT_EQ(made.substr(0, work.folder.Path().size() + 1), work.folder.Path() + u"X");
  helper.CleanWorkFolder();
  EXPECT_FALSE(DirectoryExists(made));
  EXPECT_EQ(helper.WorkFolderName(), u"");

  // A folder of the caller's is only forgotten, also when another folder takes its place.
  const String given = alfa.files.File(u"mitt/");
  ForceDirectories(given);
  TGeFileLinkList list;
  helper.LoadFileLink(kFolderTable, owner, 0, list, false);
  // Besides writing the file, this points the item's FileName at the written copy.
  helper.SaveDatabaseFileLinksToWorkFolder(list, given);
  EXPECT_EQ(list[0]->FileName, given + u"skra.pdf");
  ForceDirectories(alfa.files.File(u"annad/"));
  // Makes another folder the current one while the first still holds a file; that file must
  // survive the switch.
  helper.SaveFileLinkDataToTempFolder(id, alfa.files.File(u"annad/"));
  EXPECT_TRUE(FileExists(given + u"skra.pdf"));
  helper.SetWorkFolderName(given);
  helper.CleanWorkFolder();
  EXPECT_EQ(ReadFile(given + u"skra.pdf"), std::string(save.FileData));

  // A file on disk is copied into the work folder, replacing an older copy.
  ForceDirectories(alfa.files.File(u"skjol"));
  std::ofstream(ToUtf8(alfa.files.File(u"skjol/d.pdf")), std::ios::binary) << "diskur";
  const int32_t disk =
      alfa.db.CreateGeFileLink(u"d.pdf", alfa.files.File(u"skjol"), kFolderTable, owner, 0, false);
  // Planted so that a copy that was skipped would read eldra, and one under a free name would end
  // in d-001.pdf.
  std::ofstream(ToUtf8(given + u"d.pdf"), std::ios::binary) << "eldra";
  EXPECT_EQ(helper.SaveFileLinkDataToTempFolder(disk, given), given + u"d.pdf");
  EXPECT_EQ(ReadFile(given + u"d.pdf"), "diskur");

  AnsiStr bytes;
  // A result above zero says a link was found, even though no bytes come with it.
  EXPECT_GT(helper.LoadFileLinkAttachment(kFolderTable, owner, 0, bytes), 0);
  EXPECT_EQ(bytes, "");  // the last link is the one on disk
}

TEST_F(FileLinkWorkFolders, OpeningHandsOverStoredFilesFilesOnDiskAndWebAddressesOnly) {
  const DialogSpy dialogs;
  Save save;
  save.FileData = "%PDF opna";
  const int32_t stored = Run(save);
  // True comes back for the stored file only. Web addresses and files on disk also reach the
  // opener but give false, so the spy's record, not the result, tells whether something was
  // opened.
  EXPECT_TRUE(helper.OpenFileLinkAttachment(stored));
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.kinds[0], TOpenedDocumentKind::File);
  EXPECT_EQ(ReadFile(opener.opened[0]), "%PDF opna");
  EXPECT_NE(opener.opened[0].find(u"/File_"), String::npos);

  const int32_t web = Run(Web(u"https://skjol.example/7"));
  EXPECT_FALSE(helper.OpenFileLinkAttachment(web));
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(opener.opened[1], u"https://skjol.example/7");
  EXPECT_EQ(opener.kinds[1], TOpenedDocumentKind::WebAddress);
  // Neither address reaches the opener, so the count below stays at 2.
  for (const String url : {u"file:///etc/passwd", u"javascript:alert(1)"}) {
    EXPECT_FALSE(helper.OpenFileLinkAttachment(Run(Web(url))));
  }
  EXPECT_EQ(opener.opened.size(), 2u);

  ForceDirectories(alfa.files.File(u"skjol"));
  std::ofstream(ToUtf8(alfa.files.File(u"skjol/d.pdf")), std::ios::binary) << "diskur";
  const int32_t there =
      alfa.db.CreateGeFileLink(u"d.pdf", alfa.files.File(u"skjol"), kFolderTable, owner, 0, false);
  // The link can be made without force because the folder exists; the file itself is not looked
  // for until the link is opened.
  const int32_t gone = alfa.db.CreateGeFileLink(u"farin.pdf", alfa.files.File(u"skjol"),
                                                kFolderTable, owner, 0, false);
  EXPECT_FALSE(helper.OpenFileLinkAttachment(there));
  ASSERT_EQ(opener.opened.size(), 3u);
  EXPECT_EQ(ReadFile(opener.opened[2]), "diskur");
  EXPECT_FALSE(helper.OpenFileLinkAttachment(gone));
  EXPECT_EQ(opener.opened.size(), 3u);
  // The whole vector is compared, so the missing file gives the one message of this test and the
  // refused addresses give none.
  EXPECT_EQ(dialogs.texts, std::vector<String>{u"Finn ekki skrána farin.pdf"});
}

}  // namespace
}  // namespace brennic::test
