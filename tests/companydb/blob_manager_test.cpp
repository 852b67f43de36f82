// The blob store over real company memo tables: the chunking of streams, rewrites in place, the
// lists of a record and their bringing in line, and absence reported by result or by "Skrá fannst
// ekki".
#include "companydb/attachments/blob_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "companydb/file_links_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "foundation/file_helpers.h"
#include "foundation/memory_stream.h"
#include "foundation/value_lists.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic::test {
namespace {

constexpr auto kOther = TComboBox_GeMemoType::_cbMemoTypeOther;
constexpr auto kImage = TComboBox_GeMemoType::_cbMemoTypeImage;
constexpr int32_t kRecord = 7;
constexpr int32_t kTable = 2000;

std::vector<uint8_t> Pattern(size_t size, uint8_t seed = 0) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed) % 251);
  return bytes;
}

TMemoryStream StreamOf(const std::vector<uint8_t>& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  return stream;
}

struct Line {
  int32_t sequence;
  size_t length;
  bool operator==(const Line&) const = default;
};

// The company pair, or the shared one of the country (common = true).
struct BlobCompany : FileLinkCompany {
  explicit BlobCompany(bool common)
      : FileLinkCompany({}, {u"GEMEMOHE", u"GEMEMOLI", u"MEMOHE", u"MEMOLI"}),
        lineClass(common ? u"_TTableMemoLine" : u"_TTableGeMemoLine"),
        blobs((ShareCountryTables(db), common), &db) {}

  // The shared tables lie in the country's folder, which a connected database cannot change.
  static void ShareCountryTables(TvqDefaultDatabase& database) {
    database.SetConnected(false);
    database.SetCountryDependentCode(u"IS");
    database.SetConnected(true);
  }

  int32_t Save(const std::vector<uint8_t>& bytes, const String& name = u"mynd.jpg",
               int32_t table = kTable, const String& text = u"Mynd") {
    TMemoryStream stream = StreamOf(bytes);
    return blobs.SaveBlob(stream, name, kRecord, u"jpg", table, text, kImage);
  }

  // The chunk lines of the head as the table holds them, in key order.
  std::vector<Line> Lines(int32_t headId) {
    std::unique_ptr<TvqTable> lines(FindTableClassByName(lineClass)->create());
    lines->SetDatabase(&db);
    lines->Open();
    lines->SetIndexNumber(0);
    lines->SetRange({Variant::Integer(headId)});
    std::vector<Line> found;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      found.push_back({lines->vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                       lines->MemoField()->MemoSize()});
    }
    return found;
  }

  std::vector<uint8_t> Load(int32_t headId) {
    TMemoryStream stream;
    blobs.LoadBlob(stream, headId);
    EXPECT_EQ(stream.Position(), 0);
    return stream.Bytes();
  }

  const char16_t* lineClass;
  TBlobManager blobs;
};

class BlobManagerPairs : public ::testing::TestWithParam<bool> {};

TEST_P(BlobManagerPairs, StreamsAreStoredInLinesOf2000BytesAndLoadBackByteForByte) {
  struct Case {
    size_t size;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {4500, {{1, 2000}, {2, 2000}, {3, 500}}},
      {2000, {{1, 2000}}},
      {2001, {{1, 2000}, {2, 1}}},
      {1, {{1, 1}}},
      {0, {}},
  };
  BlobCompany alfa(GetParam());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const String name = u"b" + IntToStr(static_cast<int32_t>(c.size));
    const int32_t head = alfa.Save(Pattern(c.size), name);
    EXPECT_EQ(alfa.Lines(head), c.lines);
    EXPECT_EQ(alfa.Load(head), Pattern(c.size));
    TMemoryStream byName;
    EXPECT_EQ(alfa.blobs.LoadBlob(byName, name, kRecord, kTable), u"jpg");
    EXPECT_EQ(byName.Bytes(), Pattern(c.size));
  }
}

TEST_P(BlobManagerPairs, ASaveOverAStoredNameRewritesItsLinesInPlaceAndKeepsTheHead) {
  BlobCompany alfa(GetParam());
  const int32_t head = alfa.Save(Pattern(7000), u"mynd.jpg", kTable, u"Mynd af vöru");
  TMemoryStream shorter = StreamOf(Pattern(2500, 3));
  EXPECT_EQ(alfa.blobs.SaveBlob(shorter, u"mynd.jpg", kRecord, u"png", kTable, u"MYND AF VÖRU",
                                kOther),
            head);
  EXPECT_EQ(alfa.Lines(head), (std::vector<Line>{{1, 2000}, {2, 500}}));
  EXPECT_EQ(alfa.Load(head), Pattern(2500, 3));
  const std::unique_ptr<TBlobList> list = alfa.blobs.GetBlobList(kRecord, kTable);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0]->Name, u"mynd.jpg");
  EXPECT_EQ((*list)[0]->FileType, u"png");
  EXPECT_EQ((*list)[0]->Text, u"Mynd af vöru");  // differs only in letter case: kept

  alfa.Save({}, u"mynd.jpg");
  EXPECT_TRUE(alfa.Lines(head).empty());
}

TEST_P(BlobManagerPairs, AbsenceIsAResultExceptWhenLoading) {
  BlobCompany alfa(GetParam());
  const int32_t head = alfa.Save(Pattern(10));
  TMemoryStream stream = StreamOf(Pattern(5));
  try {
    alfa.blobs.LoadBlob(stream, u"annad.jpg", kRecord, kTable);
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Skrá fannst ekki");
  }
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_THROW(alfa.blobs.LoadBlob(stream, head + 1), Exception);
  EXPECT_EQ(alfa.blobs.GetBlobItem(u"annad.jpg", kRecord, kTable), nullptr);
  EXPECT_FALSE(alfa.blobs.BlobExists(u"mynd.jpg", kRecord, kTable + 1));
  EXPECT_FALSE(alfa.blobs.RemoveBlob(head + 1));

  const std::unique_ptr<TBlobItem> item = alfa.blobs.GetBlobItem(u"mynd.jpg", kRecord, kTable);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->HeadID, head);
  EXPECT_EQ(item->Blob.Bytes(), Pattern(10));
  EXPECT_EQ(item->FileType, u"jpg");
  EXPECT_TRUE(alfa.blobs.RemoveBlob(head));
  EXPECT_FALSE(alfa.blobs.BlobExists(u"mynd.jpg", kRecord, kTable));
  EXPECT_TRUE(alfa.Lines(head).empty());
}

TEST_P(BlobManagerPairs, AListHoldsTheBlobsOfOneRecordAndTableByName) {
  BlobCompany alfa(GetParam());
  EXPECT_TRUE(alfa.blobs.GetBlobList(kRecord, kTable)->empty());
  alfa.Save(Pattern(3), u"b.jpg");
  alfa.Save(Pattern(4), u"a.jpg");
  alfa.Save(Pattern(5), u"c.jpg", kTable + 1);
  TMemoryStream other = StreamOf(Pattern(6));
  alfa.blobs.SaveBlob(other, u"d.jpg", kRecord + 1, u"jpg", kTable, u"", kOther);
  const std::unique_ptr<TBlobList> list = alfa.blobs.GetBlobList(kRecord, kTable);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->Name, u"a.jpg");
  EXPECT_EQ((*list)[0]->Blob.Bytes(), Pattern(4));
  EXPECT_EQ((*list)[1]->Name, u"b.jpg");
  EXPECT_EQ((*list)[1]->Blob.Bytes(), Pattern(3));
}

TEST_P(BlobManagerPairs, SavingAListDropsUnlistedBlobsUpdatesTextsAndStoresOnlyNewItems) {
  BlobCompany alfa(GetParam());
  const int32_t kept = alfa.Save(Pattern(3000), u"kept.jpg");
  alfa.Save(Pattern(10), u"dropped.jpg");
  alfa.Save(Pattern(10), u"elsewhere.jpg", kTable + 1);

  TBlobList list;
  auto stored = std::make_unique<TBlobItem>();
  stored->HeadID = kept;
  stored->Name = u"kept.jpg";
  stored->Text = u"Nýr texti";
  stored->Blob.Write("changed", 7);
  list.push_back(std::move(stored));
  auto added = std::make_unique<TBlobItem>();
  added->HeadID = -1;
  added->Name = u"new.pdf";
  added->FileType = u"pdf";
  added->Blob.Write("pdf", 3);
  list.push_back(std::move(added));
  alfa.blobs.SaveBlobList(list, kRecord, kTable);

  const std::unique_ptr<TBlobList> saved = alfa.blobs.GetBlobList(kRecord, kTable);
  ASSERT_EQ(saved->size(), 2u);
  EXPECT_EQ((*saved)[0]->Name, u"kept.jpg");
  EXPECT_EQ((*saved)[0]->Text, u"Nýr texti");
  EXPECT_EQ((*saved)[0]->Blob.Bytes(), Pattern(3000));  // stored bytes stay
  EXPECT_EQ((*saved)[1]->Name, u"new.pdf");
  EXPECT_EQ((*saved)[1]->Blob.Bytes(), (std::vector<uint8_t>{'p', 'd', 'f'}));

  alfa.blobs.SaveBlobList(TBlobList(), kRecord, kTable);
  EXPECT_TRUE(alfa.blobs.GetBlobList(kRecord, kTable)->empty());
  EXPECT_TRUE(alfa.Lines(kept).empty());
  EXPECT_EQ(alfa.blobs.GetBlobList(kRecord, kTable + 1)->size(), 1u);
}

// No head has RecordId 0, so a new item is one no head stores yet: saving the list stores it.
TEST_P(BlobManagerPairs, ANewItemOfAListIsStoredWithoutBeingMarkedAsNew) {
  BlobCompany alfa(GetParam());
  TBlobList list;
  list.push_back(std::make_unique<TBlobItem>());
  list.back()->Name = u"new.txt";
  list.back()->Blob.Write("abc", 3);
  alfa.blobs.SaveBlobList(list, kRecord, kTable);
  const std::unique_ptr<TBlobList> saved = alfa.blobs.GetBlobList(kRecord, kTable);
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_EQ((*saved)[0]->Blob.Bytes(), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_GT((*saved)[0]->HeadID, 0);
}

TEST_P(BlobManagerPairs, BlobsByNameIdAreKeptApartFromTheBlobsOfRecords) {
  BlobCompany alfa(GetParam());
  TMemoryStream first = StreamOf(Pattern(2100));
  const int32_t head = alfa.blobs.SaveBlobByName(first, u"SKRA1", u"csv", kTable, u"", kOther);
  TMemoryStream second = StreamOf(Pattern(50, 9));
  EXPECT_EQ(alfa.blobs.SaveBlobByName(second, u"SKRA1", u"csv", kTable, u"", kOther), head);
  EXPECT_EQ(alfa.Lines(head), (std::vector<Line>{{1, 50}}));
  EXPECT_EQ(alfa.Load(head), Pattern(50, 9));
}

TEST_P(BlobManagerPairs, AFileThatCannotBeReadIsRefusedBeforeAnythingIsWritten) {
  BlobCompany alfa(GetParam());
  EXPECT_ANY_THROW(alfa.blobs.SaveBlob(alfa.files.File(u"missing.jpg"), u"missing.jpg", kRecord,
                                       u"jpg", kTable, u"", kOther));
  EXPECT_FALSE(alfa.blobs.BlobExists(u"missing.jpg", kRecord, kTable));
}

// The lines hold 999,999 chunks: a longer file would be stored cut short and reported saved.
TEST_P(BlobManagerPairs, AFileLongerThanTheLinesHoldIsRefusedBeforeAnythingIsWritten) {
  BlobCompany alfa(GetParam());
  const String file = alfa.files.File(u"huge.bin");
  std::ofstream(ToUtf8(file)).close();
  std::filesystem::resize_file(ToUtf8(file), kMostBlobBytes + 1);  // sparse: nothing is read
  try {
    alfa.blobs.SaveBlob(file, u"huge.bin", kRecord, u"bin", kTable, u"", kOther);
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_NE(error.Message().find(u"1999998000"), String::npos) << ToUtf8(error.Message());
  }
  EXPECT_FALSE(alfa.blobs.BlobExists(u"huge.bin", kRecord, kTable));
}

TEST_P(BlobManagerPairs, OpeningABlobWritesItUnderItsNameAndHandsThePathOver) {
  BlobCompany alfa(GetParam());
  const OwnWorkPath work;
  const OpenerSpy opener;
  alfa.Save(Pattern(2500), u"kvittun");
  const String path = alfa.blobs.OpenBlob(u"kvittun", kRecord, kTable);
  ASSERT_EQ(opener.opened, std::vector<String>{path});
  EXPECT_EQ(opener.kinds[0], TOpenedDocumentKind::File);
  EXPECT_EQ(path.substr(0, work.folder.Path().size() + 5), work.folder.Path() + u"EMAIL");
  EXPECT_EQ(path.substr(path.size() - 12), u"/kvittun.jpg");
  EXPECT_EQ(LoadFileBytes(path), Pattern(2500));

  // Names that would leave the folder are refused; nothing is written or handed over.
  for (const String name : {u"..\\x", u"a/../../x"}) {
    SCOPED_TRACE(ToUtf8(name));
    alfa.Save(Pattern(10), name);
    const std::vector<String> before = work.Entries();
    try {
      alfa.blobs.OpenBlob(name, kRecord, kTable);
      ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
      EXPECT_NE(error.Message().find(u"x.jpg"), String::npos) << ToUtf8(error.Message());
    }
    std::vector<String> files;
    for (const String& entry : work.Entries()) {
      if (entry.find(u'/') != String::npos) files.push_back(entry);
    }
    EXPECT_EQ(files.size(), 1u);  // kvittun.jpg alone
    EXPECT_EQ(opener.opened.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(BlobManager, BlobManagerPairs, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "CommonTables" : "CompanyTables";
                         });

}  // namespace
}  // namespace brennic::test
