// A sample installation of the system in one folder: the ini file and settings file, the data
// directory (dictionary, installation tables, common tables, the companies ALFA, BETA, GAMMA and
// DELTAEPSI), the templates, the ".TAB" definitions and an empty menu folder, and with step rows
// the release's certificate resource "VQ_CERT2024". Deterministic: the same options write the
// same rows, but for the certificate images, made from a new throw-away key on every run.
//
// Every function throws Exception when a file cannot be written or the record manager refuses a
// call; what was written so far stays.
#pragma once

#include "platform/text.h"
#include "tools/sample/sample_plan.h"

namespace brennic::sample {

struct SampleTableDef;

struct SampleOptions {
  // Benchmark rows, twice: in ALFA's GENUMBER and the tables the synchronisation rebuilds, and as
  // copies of FORN's step rows in the tables the converting steps walk.
  int records = 0;
};

// The plan of the full sample installation: ALFA at sub-version 495 with the work rows and the
// synchronisation cases, BETA with lower-case file names, GAMMA without GECOMP.DAT, DELTAEPSI,
// and FORN at 246 with the step rows.
InstallationPlan SamplePlan(const SampleOptions& options = {});

// folder is created when missing; folder/vq.ini is the installation's ini file. Throws Exception
// before writing anything when the plan names a file it does not write (extra rows of a table
// outside its tables, control values without CTRLVALU).
void WriteInstallation(const String& folder, const InstallationPlan& plan);
void WriteSampleInstallation(const String& folder, const SampleOptions& options = {});

// The pieces, for small per-test installations.
void WriteIniFile(const String& folder);
void WriteSettingsFile(const String& folder);  // folder/settings, mode 0600
// The dictionary, templates and ".TAB" files of the plan's tables (all of them by default).
void WriteDictionary(const String& dataFolder, const InstallationPlan& plan = {});
void WriteTemplates(const String& folder, const InstallationPlan& plan = {});
void WriteTableDefinitions(const String& folder, const InstallationPlan& plan = {});

// The file of table in folder: the table name in capitals (or lower case) + ".DAT".
String TableFile(const String& folder, const SampleTableDef& table, bool lowerCase = false);

}  // namespace brennic::sample
