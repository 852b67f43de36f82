/*
 * Builds an installation in a temporary folder and runs the program inside the test's own process,
 * against fake company services and a recording console. Tests add company folders and table files
 * first, then call Run, which keeps the program object so its state can be read afterwards.
 */
#include "upgrade/program_fixture.h"

#include <fstream>

#include "db/database.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"
#include "platform/string_list.h"

namespace brennic::test {

ProgramFixture::ProgramFixture() {
  std::ofstream(NativePath(Ini())) << "[DATAPATHS]\nDEFAULT=%DEFAULTPATH%Data\n";
  ForceDirectories(dir.File(u"Data/Company"));
}

DictionaryFixture& ProgramFixture::Dictionary() {
  if (!dictionary) {
    dictionary.emplace(dir.File(u"Data/"));
    dictionary->AddTable(8448, u"ARCUST.DAT", u"Viðskiptamenn");
    dictionary->AddTable(8704, u"APVEND.DAT", u"Lánardrottnar");
  }
  return *dictionary;
}

ProgramFixture::~ProgramFixture() {
  // Members outlive this body, so without the reset the program would be destroyed only after the
  // database layer had shut down.
  program.reset();
  ShutdownDatabaseLayer();
}

void ProgramFixture::AddCompanyFolder(const String& name, bool withCompanyFile,
                                      const String& gecompFile) {
  ForceDirectories(CompanyFolder(name));
  if (withCompanyFile) std::ofstream(NativePath(CompanyFolder(name) + gecompFile));
}

FakeCompanyData& ProgramFixture::AddCompany(const String& name) {
  AddCompanyFolder(name);
  FakeCompanyData& data = services.companies[name];
  // Assigned, not appended: calling again for the same name restores these rows.
  data.versionRows = {{6, 500}, {64, 505}};
  data.ctrlNumbers = {{64, 505}};
  return data;
}

void ProgramFixture::AddTableFile(const String& company, const String& fileName) {
  std::ofstream(NativePath(CompanyFolder(company) + fileName));
}

std::vector<String> ProgramFixture::LogLines() const {
  if (!FileExists(LogFile())) return {};
  StringList log;
  log.LoadFromFile(LogFile());
  return log.Lines();
}

int32_t ProgramFixture::Run(std::vector<String> args, bool withIni) {
  if (withIni) args.insert(args.begin(), u"-U:" + Ini());
  // On a repeated Run the new program is constructed before the previous one is destroyed.
  program = std::make_unique<TBrennicProgram>(args, services, console, u"brennic");
  return program->BrennicMain();
}

}  // namespace brennic::test
