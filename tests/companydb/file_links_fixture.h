// Company ALFA with the file-link, folder, content and memo tables, a connected database, and a
// folder of the test's own for the files the links name.
#pragma once

#include <functional>
#include <vector>

#include "companydb/attachments/document_opener.h"
#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "support/temp_dir.h"

namespace brennic::test {

// Records what is handed to the document opener while it lives.
struct OpenerSpy {
  OpenerSpy();
  ~OpenerSpy();
  std::vector<String> opened;
  std::vector<TOpenedDocumentKind> kinds;
  TDocumentOpener previous;
};

// The paths manager's work path is a folder of the test's own while it lives.
struct OwnWorkPath {
  OwnWorkPath();
  ~OwnWorkPath();
  // The names in the work path and, one level down, in its folders ("EMAIL1234567/a.pdf").
  std::vector<String> Entries() const;
  TempDir folder;
  String previous;
};

struct FileLinkCompany {
  explicit FileLinkCompany(const std::function<void(sample::CompanyPlan&)>& adjust = {},
                           const std::vector<String>& extraTables = {});

  // Every row of a table, whatever range its shared object holds: the fields' texts by name.
  std::vector<String> Column(TvqTable& table, const char16_t* field);
  // The lengths of the link's content rows in key order.
  std::vector<size_t> PieceLengths(int32_t fileLinkId);

  RegistryShutdown shutdown;
  NumberingCompany company;
  TvqDefaultDatabase db;
  TempDir files;
};

}  // namespace brennic::test
