/*
 * Builds a company with the file-link tables, connects a database to it, and reads raw rows back
 * so tests can check what was stored. The two guard types swap a global, the document opener or
 * the work path, on construction and restore it on destruction. The table readers move objects
 * shared per database, so the caller's position and range are lost.
 */
#include "companydb/file_links_fixture.h"

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"

namespace brennic::test {
namespace {

std::vector<String> WithFileLinkTables(const std::vector<String>& extraTables) {
  std::vector<String> tables{u"GEFILELI", u"GEFILEPA", u"GEFILEDA", u"GEMEMO", u"GEMD5HAS"};
  tables.insert(tables.end(), extraTables.begin(), extraTables.end());
  return tables;
}

}  // namespace

OpenerSpy::OpenerSpy()
    : previous(SetDocumentOpener([this](const String& pathOrAddress, TOpenedDocumentKind kind) {
        // The callback holds this, so the spy must stay at its address while installed.
        opened.push_back(pathOrAddress);
        kinds.push_back(kind);
      })) {}

OpenerSpy::~OpenerSpy() { SetDocumentOpener(previous); }

OwnWorkPath::OwnWorkPath() : previous(ThePathsManager().WorkPath) {
  // The folder member is built before this body runs, so its path is ready.
  ThePathsManager().WorkPath = folder.Path();
}

OwnWorkPath::~OwnWorkPath() { ThePathsManager().WorkPath = previous; }

std::vector<String> OwnWorkPath::Entries() const {
  std::vector<String> names;
  for (const DirEntry& entry : ListDirectory(folder.Path(), u"*", EntryKind::Both)) {
    names.push_back(entry.name);
    if (!entry.isDirectory) continue;
    for (const DirEntry& inner : ListDirectory(folder.File(entry.name), u"*", EntryKind::Both)) {
      names.push_back(entry.name + u"/" + inner.name);
    }
  }
  return names;
}

FileLinkCompany::FileLinkCompany(const std::function<void(sample::CompanyPlan&)>& adjust,
                                 const std::vector<String>& extraTables)
    : company(adjust, WithFileLinkTables(extraTables)) {
  company.Connect(db);
}

std::vector<String> FileLinkCompany::Column(TvqTable& table, const char16_t* field) {
  // A range left by earlier code would hide rows.
  table.CancelRange();
  std::vector<String> values;
  for (table.First(); !table.Eof(); table.Next()) {
    values.push_back(table.vqFieldByName(field)->GetAsString());
  }
  return values;
}

std::vector<size_t> FileLinkCompany::PieceLengths(int32_t fileLinkId) {
  TvqTable& content = tables::GeFileDataTable(db);
  // The range gives only the link id, so it covers all of that link's pieces.
  content.SetIndexNumber(0);
  content.SetRange({Variant::Integer(fileLinkId)});
  std::vector<size_t> lengths;
  for (content.First(); !content.Eof(); content.Next()) {
    lengths.push_back(content.MemoField()->GetAsString().size());
  }
  // Leaves the shared table unrestricted for the next user.
  content.CancelRange();
  return lengths;
}

}  // namespace brennic::test
