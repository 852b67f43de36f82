// A sample installation of the system in one folder: the ini file and settings file, the data
// directory (dictionary, installation tables, common tables, the companies ALFA, BETA, GAMMA and
// DELTAEPSI), the templates, the ".TAB" definitions and an empty menu folder. Deterministic:
// the same options write the same rows.
//
// Every function throws Exception when a file cannot be written or the record manager refuses a
// call; what was written so far stays.
#pragma once

#include "platform/text.h"

namespace brennic::sample {

struct SampleTableDef;

struct SampleOptions {
  int records = 0;  // extra GENUMBER rows in ALFA (for benchmarks)
};

// folder is created when missing; folder/vq.ini is the installation's ini file.
void WriteSampleInstallation(const String& folder, const SampleOptions& options = {});

// The pieces, for small per-test installations.
void WriteIniFile(const String& folder);
void WriteSettingsFile(const String& folder);  // folder/settings, mode 0600
void WriteDictionary(const String& dataFolder);
void WriteTemplates(const String& folder);
void WriteTableDefinitions(const String& folder);  // folder/Viewini/DEFAULT/*.TAB

// The file of table in folder: the table name in capitals (or lower case) + ".DAT".
String TableFile(const String& folder, const SampleTableDef& table, bool lowerCase = false);

}  // namespace brennic::sample
