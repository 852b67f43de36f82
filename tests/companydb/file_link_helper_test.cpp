// The file-link helper's save: stored content (zipped, in pieces) and web links on a checked
// owner, their numbering and texts, the refusals that write nothing, and the duplicate register;
// its lists (load and save), content reads through chains of copies, and link copies.
#include "companydb/attachments/file_link_helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "companydb/file_link_helper_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/password_helper.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/refused_write.h"
#include "tables/ar/customer_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

// Runs three saves on one owner and reads each back from the link row, the stored rows and the
// memos. The first two share MiscId 0 and the third uses 5, which sets up the numbering checks at
// the end.
TEST_F(FileLinkHelperSave, ContentIsStoredZippedAndWebLinksAsTheirAddress) {
  Save content;
  content.FileName = u"C:\\inn\\ska\u0301ra.pdf";  // a decomposed accent is composed
  content.CustomText = u"{\"a\":1}";
  content.RawText = u"hrátexti";
  const int32_t a = Run(content);
  EXPECT_EQ(StoredBytes(a), content.FileData);
  EXPECT_EQ(Link(a).vqFieldByName(u"Filename")->GetAsString(), u"skára.pdf");
  EXPECT_EQ(IntOf(a, u"FileLinkType"), 1);
  EXPECT_EQ(IntOf(a, u"PathIndex"), 0);
  // FileSize counts the stored text, after zipping, and so differs from the size of FileData. For
  // the web link below it is the length of the address.
  EXPECT_EQ(IntOf(a, u"FileSize"), static_cast<int32_t>(alfa.db.LoadFileLinkData(a).size()));
  EXPECT_EQ(alfa.db.LoadGeMemo(10294, a, 101), content.CustomText);
  // Only the first 8 characters, the length of RawText, are compared, so whatever the memo holds
  // after them is not checked.
  EXPECT_EQ(alfa.db.LoadGeMemo(10294, a, 102).substr(0, 8), content.RawText);

  Save web;
  web.FileLinkType = kOnWeb;
  web.FileData.clear();
  web.FileName = u"Fylgiskjal";
  web.Url = u"https://skjol.is/r/1?a=b";
  const int32_t b = Run(web);
  EXPECT_EQ(alfa.db.LoadFileLinkData(b), web.Url);
  EXPECT_EQ(IntOf(b, u"FileSize"), static_cast<int32_t>(web.Url.size()));
  EXPECT_EQ(IntOf(b, u"FileLinkType"), 3);

  // Numbered within the owner's kind.
  Save otherKind;
  // With MiscId 5 this link is the first of its kind and gets FileId 1, although the owner already
  // has links 1 and 2 under MiscId 0.
  otherKind.MiscId = 5;
  const int32_t c = Run(otherKind);
  EXPECT_EQ(IntOf(a, u"FileId"), 1);
  EXPECT_EQ(IntOf(b, u"FileId"), 2);
  EXPECT_EQ(IntOf(c, u"FileId"), 1);
}

TEST_F(FileLinkHelperSave, LargeContentIsSplitIntoPiecesThatJoinAgain) {
  Save save;
  save.FileData.resize(70000);
  // The fixed seed gives the same bytes on every run, and the unsigned arithmetic wraps by
  // definition.
  uint32_t seed = 12345;  // noise does not compress, so the zipped text outgrows one piece
  for (char& byte : save.FileData) {
    seed = seed * 1103515245u + 12345u;
    // The top byte is taken because the low bits of such a generator repeat after short periods,
    // which would let the content compress.
    byte = static_cast<char>(seed >> 24);
  }
  const int32_t id = Run(save);
  const std::vector<size_t> pieces = alfa.PieceLengths(id);
  // An ASSERT, since the next line indexes the first piece. That piece is full at 64512 characters
  // and the second holds the remainder.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], 64512u);
  EXPECT_EQ(StoredBytes(id), save.FileData);
}

// Each case changes a Save that would otherwise pass, so the change alone decides the outcome. The
// row count taken before the save must still hold after a refusal.
TEST_F(FileLinkHelperSave, RefusalsWriteNothing) {
  // A TDateTime counts days, so seconds are divided by 86400. Nine seconds after the owner's
  // creation stamp is refused, while eight seconds before it passes.
  const double eightSeconds = 8.0 / 86400, nineSeconds = 9.0 / 86400;
  struct Case {
    const char16_t* name;
    std::function<void(Save&)> change;
    String message;  // empty: the save passes
  };
  // The missing record is -1 and not 0 because Run replaces a TableRecordID of 0 with the
  // fixture's owner.
  const Case cases[] = {
      {u"no table", [](Save& s) { s.TableID = 0; }, u"Auðkenni töflu er ekki skilgreint"},
      {u"unknown table", [](Save& s) { s.TableID = 12345; }, u"Auðkenni töflu 12345 er ekki til"},
      {u"no record", [](Save& s) { s.TableRecordID = -1; },
       u"Færsla með auðkennið -1 er ekki til í töflu með auðkennið 10295"},
      {u"no name", [](Save& s) { s.FileName.clear(); }, u"Skráarnafn er ekki skilgreint"},
      {u"no content", [](Save& s) { s.FileData.clear(); }, u"Innihald skráar er ekki skilgreint"},
      {u"no address",
       [](Save& s) {
         s.FileLinkType = kOnWeb;
         s.FileName.clear();
       },
       u"Vefslóð er ekki skilgreind"},
      {u"stamp 9 seconds off", [&](Save& s) { s.TableRecordCreated = ownerCreated + nineSeconds; },
       u"stamp"},
      {u"stamp 8 seconds off", [&](Save& s) { s.TableRecordCreated = ownerCreated - eightSeconds; },
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    Save save;
    c.change(save);
    const int32_t before =
        static_cast<int32_t>(alfa.Column(tables::GeFileLinkTable(alfa.db), u"RecordId").size());
    try {
      Run(save);
      EXPECT_TRUE(c.message.empty()) << "no error";
    } catch (const Exception& error) {
      // "stamp" is a marker and not a whole message: for this case only a fixed part of the text
      // is searched for.
      if (c.message == u"stamp") {
        EXPECT_NE(error.Message().find(u"hefur tímastimpilinn"), String::npos)
            << ToUtf8(error.Message());
      } else {
        EXPECT_EQ(error.Message(), c.message);
      }
      // Checked only after an exception, because a save that passes does add a row.
      EXPECT_EQ(
          static_cast<int32_t>(alfa.Column(tables::GeFileLinkTable(alfa.db), u"RecordId").size()),
          before);
    }
  }
}

// The helper keeps the owner's table open between saves: an owner made or removed by another
// table object since the last save is seen by the next one.
TEST_F(FileLinkHelperSave, EachSaveFindsTheOwnersAsTheyAreNow) {
  // This first save makes the helper open the owner's table. Without it, the owner added next
  // would be there before the table was opened and the test would show nothing.
  EXPECT_GT(Run(Save{}), 0);
  const int32_t later = NewOwner();
  Save toLater;
  toLater.TableRecordID = later;
  EXPECT_GT(Run(toLater), 0);
  TvqTable& folders = tables::GeFilePathTable(alfa.db);
  // Index 0 without a range lets Findkey search by record id over the whole table. The ASSERT
  // matters because Delete removes the row the table stands on.
  folders.SetIndexNumber(0);
  folders.CancelRange();
  ASSERT_TRUE(folders.Findkey({Variant::Integer(later)}));
  folders.Delete();
  ExpectRaises([&] { Run(toLater); },
               u"Færsla með auðkennið " + IntToStr(later) +
                   u" er ekki til í töflu með auðkennið 10295");
  // The refusal must not spoil the table the helper keeps open: the fixture's own owner is still
  // found.
  EXPECT_GT(Run(Save{}), 0);
}

// The same Save runs three times. The flag is on for the first two, so the second is refused, and
// off for the third, which stores the same bytes again.
TEST_F(FileLinkHelperSave, DuplicatesAreRefusedOnlyWhenAsked) {
  Save save;
  save.NoDuplicates = true;
  Run(save);
  try {
    Run(save);
    ADD_FAILURE() << "the same bytes were stored twice";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              u"Skráin C:\\inn\\skra.pdf er til í kerfinu og má ekki lesa inn aftur");
  }
  save.NoDuplicates = false;
  EXPECT_GT(Run(save), 0);
}

// TableID 0 is refused in an ordinary save, and no row 42 was made here. With this destination the
// link still goes in, under table 8711 and MiscId 300 in place of the Save's 0, and keeps 42 as
// its record id.
TEST_F(FileLinkHelperSave, AVendorInvoiceDocumentGoesToThePoolUnchecked) {
  Save save;
  save.TableID = 0;
  save.TableRecordID = 42;
  save.Destination = TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice;
  const int32_t id = Run(save);
  EXPECT_EQ(IntOf(id, u"TableId"), 8711);
  EXPECT_EQ(IntOf(id, u"TableRecordId"), 42);
  EXPECT_EQ(IntOf(id, u"MiscId"), 300);
  EXPECT_EQ(IntOf(id, u"FileDestinationType"), 1);
}

TEST_F(FileLinkHelperSave, AFileOnDiskIsStoredAsContentUnderItsName) {
  const String file = alfa.files.File(u"kvittun.pdf");
  // The length 6 is needed because the bytes contain a zero: without it the string would end after
  // the 4 bytes of "%PDF". The temporary stream closes at the end of the statement, so the file is
  // complete before it is read.
  std::ofstream(ToUtf8(file), std::ios::binary) << std::string("%PDF\0\xff", 6);
  alfa.db.SaveFileFromDiskToDB(file, kFolderTable, owner, 2);
  const std::vector<int32_t> ids = alfa.db.GetAllAttachmentFileLinkIDS(kFolderTable, owner, 2);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(StoredBytes(ids[0]), std::string("%PDF\0\xff", 6));
  EXPECT_EQ(Link(ids[0]).vqFieldByName(u"Filename")->GetAsString(), u"kvittun.pdf");
  // A path with no file behind it raises an exception.
  EXPECT_THROW(alfa.db.SaveFileFromDiskToDB(file + u".x", kFolderTable, owner, 2), Exception);
}

// Adds nothing to its base; it gives the tests of lists, content reads and copies a suite name of
// their own.
class FileLinkHelperLists : public FileLinkHelperSave {};

// Links a, b and c belong to the owner under MiscId 0, d to the same owner under MiscId 4, and e
// to a second owner. The first two loads must therefore return three links, and the last one all
// five.
TEST_F(FileLinkHelperLists, LoadListsTheOwnersLinksInIndexOrder) {
  Save first;
  first.CustomText = u"{\"a\":1}";
  first.NoDuplicates = true;
  const int32_t a = Run(first);
  Save web;
  web.FileLinkType = kOnWeb;
  web.FileName = u"Skjal";
  web.Url = u"https://skjol.is/API/v1/messages/display/9";
  const int32_t b = Run(web);
  const int32_t c = alfa.db.CreateGeFileLink(u"x.pdf", u"D:\\Skjol", kFolderTable, owner, 0, true);
  Save otherKind;
  otherKind.MiscId = 4;
  const int32_t d = Run(otherKind);
  const int32_t second = NewOwner();
  Save otherOwner;
  otherOwner.TableRecordID = second;
  const int32_t e = Run(otherOwner);

  TGeFileLinkList list;
  list.push_back(std::make_unique<TGeFileLinkItem>());  // emptied first
  helper.LoadFileLink(kFolderTable, owner, 0, list, true);
  ASSERT_EQ(list.size(), 3u);
  const TGeFileLinkItem& content = *list[0];
  EXPECT_EQ(content.FileLinkId, a);
  EXPECT_EQ(content.FileId, 1);
  EXPECT_EQ(content.FileName, u"skra.pdf");
  EXPECT_EQ(content.FileNameShort, u"skra.pdf");
  EXPECT_EQ(content.FileLinkType, kInDatabase);
  EXPECT_EQ(content.FileData, alfa.db.LoadFileLinkData(a));  // still zipped
  EXPECT_EQ(content.FileCustomTextData, first.CustomText);
  // The hash is taken over the bytes as they were given to the save, not over the zipped text that
  // FileData holds here.
  EXPECT_EQ(content.MD5Hash, MD5HexText(first.FileData));
  EXPECT_EQ(list[1]->FileLinkId, b);
  EXPECT_EQ(list[1]->FileData, web.Url + u"?lang=is");  // given out, not stored so
  EXPECT_EQ(alfa.db.LoadFileLinkData(b), web.Url);
  EXPECT_EQ(list[2]->FileLinkId, c);
  EXPECT_EQ(list[2]->FileName, u"D:\\Skjol\\x.pdf");
  EXPECT_EQ(list[2]->FilePath, u"D:\\Skjol");
  EXPECT_EQ(list[2]->FileNameShort, u"x.pdf");

  // With the last argument false, stored content is left empty. The same list is reused, so its
  // earlier items must be replaced and not added to.
  helper.LoadFileLink(kFolderTable, owner, 0, list, false);
  EXPECT_EQ(list[0]->FileData, u"");
  EXPECT_EQ(list[1]->FileData, web.Url + u"?lang=is");  // web addresses always

  // A record id of -1 lists the links of every owner in the table. The MiscId of 0 does not filter
  // then, as d with MiscId 4 is in the result.
  helper.LoadFileLink(kFolderTable, -1, 0, list, false);
  std::vector<int32_t> ids;
  for (const auto& item : list) ids.push_back(item->FileLinkId);
  EXPECT_EQ(ids, (std::vector<int32_t>{a, b, c, d, e}));
}

// Chains of copies stored before a copy pointed at the link holding the rows.
TEST_F(FileLinkHelperLists, ContentIsReadThroughAtMostSevenDataLinks) {
  const int32_t source = Run(Save());
  std::vector<int32_t> chain{source};  // chain[k]: a copy k steps from the content
  for (int k = 1; k <= 8; ++k) {
    chain.push_back(helper.CreateFileLinkCopy(source));
    // A new copy points straight at source, so each one is turned to the copy before it. The
    // result is chain[8] to chain[7] and so on down to chain[0], the only link with rows.
    PointAt(chain.back(), chain[chain.size() - 2]);
  }
  // For k = 7 the read follows seven data links and just reaches chain[0].
  for (int k : {0, 1, 2, 7}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(helper.GetFileLinkData(ItemOf(chain[k])), u"%PDF-1.4 sample");
  }
  // Seven links from chain[8] end at chain[1], one short of the content, which gives an empty
  // result and no error.
  EXPECT_EQ(helper.GetFileLinkData(ItemOf(chain[8])), u"");  // stops at a copy without rows
  EXPECT_EQ(helper.GetFileLinkData(ItemOf(99999)), u"");

  // chain[1] now has rows of its own, so the read that came back empty above finds them and fails
  // to unzip them.
  alfa.db.SaveFileLinkData(chain[1], u"not zipped");  // where chain[8] ends
  try {
    helper.GetFileLinkData(ItemOf(chain[8]));
    ADD_FAILURE() << "unreadable content was read";
  } catch (const Exception& error) {
    // The 25 characters compared are the fixed first line with its line break; the text after it
    // is left unchecked.
    EXPECT_EQ(error.Message().substr(0, 25), u"Ekki tókst að lesa skrá.\n");
  }
}

// A copy of a copy points at the link that holds the rows, so every reader finds the content.
TEST_F(FileLinkHelperLists, ACopyOfACopyPointsAtTheRows) {
  const int32_t source = Run(Save());
  const int32_t copy = helper.CreateFileLinkCopy(source);
  const int32_t copyOfCopy = helper.CreateFileLinkCopy(copy);
  EXPECT_EQ(IntOf(copy, u"FileDataLink"), source);
  // The second copy was made from copy, yet its FileDataLink skips copy and names source, so one
  // step reaches the rows.
  EXPECT_EQ(IntOf(copyOfCopy, u"FileDataLink"), source);
  TGeFileLinkList list;
  helper.LoadFileLink(kFolderTable, owner, 0, list, true);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2]->FileLinkId, copyOfCopy);
  EXPECT_EQ(list[2]->FileData, alfa.db.LoadFileLinkData(source));
  EXPECT_EQ(helper.GetFileLinkData(ItemOf(copyOfCopy)), u"%PDF-1.4 sample");
}

TEST_F(FileLinkHelperLists, ACopySharesItsSourcesContent) {
  // An unknown source is answered with 0, and the count below shows that no link row was written.
  EXPECT_EQ(helper.CreateFileLinkCopy(99999, kFolderTable, owner, 0), 0);
  EXPECT_EQ(LinkCount(), 0);

  Save web;
  web.FileLinkType = kOnWeb;
  web.FileName = u"Skjal";
  web.Url = u"https://skjol.is/r/1";
  const int32_t source = Run(web);
  const int32_t target = NewOwner();
  // Takes FileId 1 under MiscId 3 on the target, so the copy must get 2 there, whatever number its
  // source has.
  alfa.db.CreateGeFileLinkUrl(u"til", u"https://t", kFolderTable, target, 3);
  const int32_t copy = helper.CreateFileLinkCopy(source, kFolderTable, target, 3);
  ASSERT_GT(copy, source);
  EXPECT_EQ(IntOf(copy, u"TableRecordId"), target);
  EXPECT_EQ(IntOf(copy, u"MiscId"), 3);
  EXPECT_EQ(IntOf(copy, u"FileId"), 2);
  EXPECT_EQ(IntOf(copy, u"FileDataLink"), source);
  EXPECT_EQ(IntOf(copy, u"FileLinkType"), 3);
  EXPECT_EQ(Link(copy).vqFieldByName(u"Filename")->GetAsString(), u"Skjal");
  EXPECT_EQ(alfa.db.LoadFileLinkData(copy), web.Url);  // the address rows are its own

  const int32_t content = Run(Save());
  // Without a target the copy stays with its source's owner and MiscId. The web link there has
  // number 1 and the content 2, so this copy gets 3.
  const int32_t sameOwner = helper.CreateFileLinkCopy(content);
  EXPECT_EQ(IntOf(sameOwner, u"TableRecordId"), owner);
  EXPECT_EQ(IntOf(sameOwner, u"FileId"), 3);
  EXPECT_EQ(alfa.db.LoadFileLinkData(sameOwner), u"");  // read through FileDataLink
  EXPECT_EQ(helper.GetFileLinkData(ItemOf(sameOwner)), u"%PDF-1.4 sample");
}

// Copies number from 0 on an owner without links, where saves and created links start at 1;
// the numbers of one owner still never repeat.
TEST_F(FileLinkHelperLists, CopiesOntoAnOwnerWithoutLinksNumberFromZero) {
  const int32_t source = Run(Save());
  const int32_t target = NewOwner();
  const int32_t first = helper.CreateFileLinkCopy(source, kFolderTable, target, 0);
  const int32_t second = helper.CreateFileLinkCopy(source, kFolderTable, target, 0);
  EXPECT_EQ(IntOf(first, u"FileId"), 0);
  EXPECT_EQ(IntOf(second, u"FileId"), 1);
  // Continues after the copies' 0 and 1 with 2: the start at 1 applies only to an owner that has
  // no links yet.
  const int32_t created =
      alfa.db.CreateGeFileLink(u"b.pdf", u"C:\\D\\", kFolderTable, target, 0, true);
  EXPECT_EQ(IntOf(created, u"FileId"), 2);
}

// Saves a list twice: first with a missing file in the middle, which must undo the item before it,
// then without that item. An item that already has a FileLinkId is not stored again.
TEST_F(FileLinkHelperLists, SaveStoresTheNewItemsAllOrNothing) {
  const auto fileItem = [&](const String& name, const std::string& bytes) {
    const String file = alfa.files.File(name);
    // Empty bytes mean that no file is written, which is how gone.pdf comes to be missing on disk.
    if (!bytes.empty()) std::ofstream(ToUtf8(file), std::ios::binary) << bytes;
    auto item = std::make_unique<TGeFileLinkItem>();
    item->TableId = kFolderTable;
    item->TableRecordId = owner;
    item->FileName = file;
    item->FileNameShort = name;
    item->FileLinkType = kInDatabase;
    return item;
  };
  const int32_t stored = Run(Save());
  TGeFileLinkList list;
  list.push_back(fileItem(u"a.pdf", "%PDF a"));
  list.push_back(fileItem(u"gone.pdf", ""));
  list.push_back(fileItem(u"b.pdf", "%PDF b"));
  list.push_back(std::make_unique<TGeFileLinkItem>());
  list.back()->FileLinkId = stored;  // stored before: left alone

  EXPECT_THROW(helper.SaveFileLink(list), Exception);
  // The one link left is stored, made before the list was saved.
  EXPECT_EQ(LinkCount(), 1);
  EXPECT_EQ(list[0]->FileLinkId, 0);  // no id of a row that was rolled back
  // The full path is still in place, so the second save can find the file. Only a save that
  // succeeds replaces it with the bare name, as checked further down.
  EXPECT_EQ(list[0]->FileName, alfa.files.File(u"a.pdf"));

  // Drops gone.pdf, so the indexes below are 0 for a.pdf, 1 for b.pdf and 2 for the link stored
  // earlier.
  list.erase(list.begin() + 1);
  alfa.db.SetGeCtrlNumber(26017, 1);  // a file on disk is stored as content
  list[1]->FileLinkType = TComboBox_GeFileLinkType::_cbFlDataOnDisk;
  helper.SaveFileLink(list);
  ASSERT_GT(list[0]->FileLinkId, stored);
  EXPECT_GT(list[1]->FileLinkId, list[0]->FileLinkId);
  EXPECT_EQ(list[2]->FileLinkId, stored);
  EXPECT_EQ(list[0]->FileName, u"a.pdf");
  // The item itself is changed to the type it was stored as, not just its row.
  EXPECT_EQ(list[1]->FileLinkType, kInDatabase);
  EXPECT_EQ(helper.GetFileLinkData(*list[0]), u"%PDF a");
  EXPECT_EQ(helper.GetFileLinkData(*list[1]), u"%PDF b");
  // stored has number 1, a.pdf 2 and b.pdf 3: the save that was rolled back used up no numbers.
  EXPECT_EQ(IntOf(list[1]->FileLinkId, u"FileId"), 3);
}

// A link saved on a customer stamps the customer in the save's transaction: a write of the save
// that fails, the stamp's last among them, leaves no link, no content and the stamp as it was.
class FileLinkHelperCustomerSave : public FileLinkHelperSave {
 protected:
  // ARCUST is passed to the base so that the company has the customer table before the row is
  // inserted into it.
  FileLinkHelperCustomerSave() : FileLinkHelperSave({u"ARCUST"}) {
    EnsureTableClassesRegistered();
    customer = InsertRowInto(*alfa.db.Factory<TTableARCustomer>(),
                             {{u"Number", Variant::Str(u"K1")}, {u"Name", Variant::Str(u"Anna")}});
  }
  TDateTime Stamp() {
    auto customers = alfa.db.Factory<TTableARCustomer>();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(customers->Findkey({Variant::Integer(customer)}));
    return customers->RecordModified()->GetAsDateTime();
  }
  int32_t customer = 0;
};

// Repeats one save with RefusedWrite given 0, 1, 2 and so on, until a pass goes through with no
// write refused. Every pass before that must leave the company as it was, so the next one starts
// from the same state.
TEST_F(FileLinkHelperCustomerSave, AStampThatCannotBeWrittenFailsTheSaveAndLeavesNothing) {
  Save save;
  save.TableID = IDTABLEARCUSTOMERS;
  save.TableRecordID = customer;
  const TDateTime before = Stamp();
  int refusedSaves = 0;
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE(writes);
    bool saved = false;
    {
      // The inner block ends refused before the checks below read the tables.
      RefusedWrite refused(writes);
      try {
        Run(save);
        saved = true;
      } catch (const Exception&) {
      }
      // No refusal means the save ran undisturbed and must have succeeded. An exception raised for
      // another reason leaves saved false and fails here.
      if (!RefusedWrite::Refused()) {
        EXPECT_TRUE(saved);
        break;
      }
    }
    ++refusedSaves;
    EXPECT_FALSE(saved) << "a refused write was passed over";
    EXPECT_EQ(LinkCount(), 0);
    EXPECT_EQ(Stamp(), before);
    // The loop has no upper bound of its own, so a failed check stops the test instead of being
    // repeated on every later pass.
    if (HasFailure()) return;
  }
  // At least three passes must have met a refusal; otherwise the loop would have ended before
  // trying several of the save's writes.
  EXPECT_GT(refusedSaves, 2);
  // Just one link, from the last pass, although the same save was run several times.
  EXPECT_EQ(LinkCount(), 1);
  EXPECT_NE(Stamp(), before);
}

}  // namespace
}  // namespace brennic::test
