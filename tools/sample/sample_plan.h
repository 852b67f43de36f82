// What one sample installation holds: its companies with their versions, settings rows and
// extra rows, the installation-wide control values, the leftovers of a company copy and the
// recovery folders. The full sample installation is one such plan (SamplePlan); tests write
// small ones of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text.h"

namespace brennic::sample {

using RecordImages = std::vector<std::vector<uint8_t>>;

// Extra rows of one table, after the rows the plan writes anyway. An image shorter than the
// table's record is padded with zero bytes; a longer one of a table with memos keeps its tail.
struct TableRows {
  String table;  // physical name: "APVEND"
  RecordImages rows;

  bool operator==(const TableRows&) const = default;
};

struct ControlNumber {  // a GECTRLN row
  String key;
  int32_t number = 0;
  double floatNumber = 0;

  bool operator==(const ControlNumber&) const = default;
};

struct ControlString {  // a GECTRLS row
  String key;
  String text;

  bool operator==(const ControlString&) const = default;
};

// A CTRLVALU row of SYSTEM; its values are texts ("VQ-VERSION" with intValue "520").
struct SystemValue {
  String key = {};
  String user = {}, computer = {}, company = {};
  String stringValue = {}, intValue = {}, floatValue = {}, boolValue = {};

  bool operator==(const SystemValue&) const = default;
};

struct CompanyPlan {
  String id;
  std::optional<int32_t> dataVersion = 30;  // control number 6; none: no row
  std::optional<int32_t> subVersion = 505;  // control number 64; none: no row
  bool lowerCaseNames = false;              // "gecomp.dat"
  bool withCompanyFile = true;              // GECOMP.DAT
  bool withWorkRows = false;                // the rows where repairs and migration steps act
  // For every migration step that converts rows, rows it must change and rows it must leave
  // alone (tools/sample/step_rows.h); the plan's installation tables get theirs too.
  bool withStepRows = false;
  // The customer of the step rows' company that it copies its customers to, under another name.
  bool customerCopyTarget = false;
  // The union's posted remittance journals, member-management tables and imported employer
  // reports (tools/sample/remittance_journal_rows.h).
  bool withRemittanceJournals = false;
  // Files that differ from their templates once per case of the table synchronisation, and
  // ORPJHEAD missing (ALFA's).
  bool synchronisationCases = false;
  int records = 0;        // extra GENUMBER rows
  int spreadRecords = 0;  // benchmark rows, spread over GENUMBER and the tables the sync rebuilds
  // Benchmark rows copied from the step rows over the tables the converting steps walk
  // (tools/sample/scale_rows.h); with the step rows only.
  int scaleRecords = 0;
  std::vector<ControlNumber> controlNumbers;  // after the version rows
  std::vector<ControlString> controlStrings;
  std::vector<TableRows> rows;
  std::vector<String> leftovers;  // empty files in the company folder: "X.^^^"
  // A "_Recovery_" folder holding a "Done_" + file name copy of each table with the rows given
  // (APVEND and ARVCARD are the ones the recovery check compares).
  std::optional<std::vector<TableRows>> recovery;

  bool operator==(const CompanyPlan&) const = default;
};

struct InstallationPlan {
  std::vector<CompanyPlan> companies;
  // The tables written everywhere (SYSTEM, COMMON, companies, templates, ".TAB" files and the
  // dictionary); empty: every table of the definitions.
  std::vector<String> tables;
  std::vector<SystemValue> systemValues;
  // Extra rows of the system and common tables, after the rows the plan writes anyway.
  std::vector<TableRows> rows;
  std::vector<String> systemLeftovers;  // empty files in Data/SYSTEM/
  // Menu/ holds "vqMain.Mnu" and "vqMenu-PjJournal.Mnu", and VQMENUS lists them as "vqMain" and
  // "vqPj" with "vqOld", whose file is missing.
  bool menus = false;
  // System control string "VQ-MAINMNUCHECKSUM" is the digest of Menu/vqMain.Mnu (with menus).
  bool menuDigestStored = false;
  bool templates = true;                // EmptyDB/
  bool tableDefinitions = true;         // Viewini/DEFAULT/*.TAB

  bool operator==(const InstallationPlan&) const = default;
};

}  // namespace brennic::sample
