// An installation for the program's tests: an ini file, a data folder with company folders and a
// field dictionary, a console that records and answers, and fake company services.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"
#include "upgrade/brennic_program.h"
#include "upgrade/fake_company.h"
#include "upgrade/program_console.h"

namespace brennic::test {

class RecordingConsole : public TProgramConsole {
 public:
  void Write(const String& text) override { out += text; }
  void WriteLine(const String& text) override { out += text + u"\n"; }
  void WriteError(const String& text) override { err += text + u"\n"; }
  bool ReadLine(String& line) override {
    if (answers.empty()) return false;
    line = answers.front();
    answers.erase(answers.begin());
    return true;
  }
  String out, err;
  std::vector<String> answers;
};

class ProgramFixture {
 public:
  ProgramFixture();
  ~ProgramFixture();

  // A company folder; withCompanyFile: it holds the company file, spelled gecompFile.
  void AddCompanyFolder(const String& name, bool withCompanyFile = true,
                        const String& gecompFile = u"GECOMP.DAT");
  // A company the fake services can open, at sub-version 505.
  FakeCompanyData& AddCompany(const String& name);
  void AddTableFile(const String& company, const String& fileName);
  // The field dictionary of the data folder, made on the first call, knowing ARCUST and APVEND.
  DictionaryFixture& Dictionary();

  String Ini() const { return dir.File(u"vq.ini"); }
  String LogFile() const { return dir.File(u"brennic.log"); }
  String CompanyFolder(const String& name) const { return dir.File(u"Data/Company/" + name + u"/"); }
  std::vector<String> LogLines() const;  // empty when there is no log file

  // Runs the program with -U:<ini> in front of args.
  int32_t Run(std::vector<String> args, bool withIni = true);

  TempDir dir;
  std::optional<DictionaryFixture> dictionary;
  FakeServices services;
  RecordingConsole console;
  std::unique_ptr<TBrennicProgram> program;
};

}  // namespace brennic::test
