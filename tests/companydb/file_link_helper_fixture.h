// Company ALFA with the file-link tables and a file-link helper on it; saves are described by a
// Save whose defaults store a small PDF as content of a folder row made as the owner.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/file_links_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/file_helpers.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic::test {

constexpr auto kInDatabase = TComboBox_GeFileLinkType::_cbFlDataInDatabase;
constexpr auto kOnWeb = TComboBox_GeFileLinkType::_cbFlDataOnWeb;
constexpr auto kOnDisk = TComboBox_GeFileLinkType::_cbFlDataOnDisk;
constexpr auto kDirectory = TComboBox_GeFileLinkType::_cbFlDirectory;
constexpr int32_t kFolderTable = 10295;  // folder rows serve as owners: a table with a class

// A table of cases that share one fixture, each traced by its name.
struct NamedCase {
  const char* name;
  std::function<void()> run;
};
inline void RunCases(const std::vector<NamedCase>& cases) {
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
  }
}

// The bytes of a file on disk.
inline std::string ReadFile(const String& path) {
  const TBytes bytes = LoadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Fails unless call raises an Exception with exactly message.
inline void ExpectRaises(const std::function<void()>& call, const String& message) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), message);
  }
}

struct Save {
  AnsiStr FileData = "%PDF-1.4 sample";
  String FileName = u"C:\\inn\\skra.pdf";
  int32_t TableID = kFolderTable;
  int32_t TableRecordID = 0;  // the owner made by the fixture
  int32_t MiscId = 0;
  TDateTime TableRecordCreated = 0;
  TComboBox_GeFileLinkType FileLinkType = kInDatabase;
  String Url;
  String CustomText;
  String RawText;
  TComboBox_GeFileLinkDestinationType Destination =
      TComboBox_GeFileLinkDestinationType::_cbFldNotDefined;
  bool NoDuplicates = false;
  TComboBox_GeFileLinkStatus Status = TComboBox_GeFileLinkStatus::_cbGeFsNone;
  TComboBox_GeFileLinkOrigin Origin = TComboBox_GeFileLinkOrigin::_cbFOManual;
};

class FileLinkHelperSave : public ::testing::Test {
 protected:
  explicit FileLinkHelperSave(const std::vector<String>& extraTables = {})
      : alfa({}, extraTables), helper(&alfa.db) {
    TvqTable& folders = tables::GeFilePathTable(alfa.db);
    folders.Insert();
    folders.vqFieldByName(u"Path")->SetAsString(u"eigandi");
    folders.Post();
    owner = folders.RecordId()->GetAsInteger();
    ownerCreated = folders.RecordCreated()->GetAsDateTime();
  }

  int32_t Run(Save save) {
    if (save.TableRecordID == 0) save.TableRecordID = owner;
    return helper.SaveFileLinkAttachment(
        save.FileData, save.FileName, u"", save.TableID, save.TableRecordID, save.MiscId,
        save.TableRecordCreated, save.FileLinkType, save.Url, save.CustomText, save.RawText,
        save.Destination, save.Status, save.Origin, save.NoDuplicates, false);
  }

  TvqTable& Link(int32_t id) {
    TvqTable& links = tables::GeFileLinkTable(alfa.db);
    links.SetIndexNumber(0);
    links.CancelRange();
    EXPECT_TRUE(links.Findkey({Variant::Integer(id)}));
    return links;
  }
  int32_t IntOf(int32_t id, const char16_t* field) {
    return Link(id).vqFieldByName(field)->GetAsInteger();
  }
  AnsiStr StoredBytes(int32_t id) {
    TvqZipMaster zip;
    return zip.UnzipString(ToAnsi(alfa.db.LoadFileLinkData(id)));
  }

  int32_t NewOwner() {
    TvqTable& folders = tables::GeFilePathTable(alfa.db);
    folders.Insert();
    folders.vqFieldByName(u"Path")->SetAsString(u"eigandi " + IntToStr(++owners));
    folders.Post();
    return folders.RecordId()->GetAsInteger();
  }
  int32_t LinkCount() {
    return static_cast<int32_t>(alfa.Column(tables::GeFileLinkTable(alfa.db), u"RecordId").size());
  }
  void PointAt(int32_t id, int32_t dataLink) {
    TvqTable& links = Link(id);
    links.Edit();
    links.vqFieldByName(u"FileDataLink")->SetAsInteger(dataLink);
    links.Post();
  }
  TGeFileLinkItem ItemOf(int32_t id) {
    TGeFileLinkItem item;
    item.FileLinkId = id;
    return item;
  }

  FileLinkCompany alfa;
  TFileLinkHelper helper;
  int32_t owners = 0;
  int32_t owner = 0;
  TDateTime ownerCreated = 0;
};

}  // namespace brennic::test
