// What a run leaves of an installation, to compare whole: every record of every table file in
// byte order (whatever positions the records got; the fields each run fills at random only for
// being filled), and the bytes of every other file it holds (menu files, vqCert.log, the ini
// file). The run's own log, which tells how the run went, is left out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/sample/test_installation.h"

namespace brennic::test {

struct FileImage {
  uint16_t recordLength = 0;
  uint8_t keyCount = 0;
  uint8_t fileVersion = 0;
  std::vector<std::vector<uint8_t>> records;
  bool operator==(const FileImage&) const = default;
};

struct InstallationImage {
  std::map<std::string, FileImage> tables;  // lower-case path below the root
  std::map<std::string, std::string> files;  // every other file: its bytes
  bool operator==(const InstallationImage&) const = default;
};

InstallationImage ImageOf(const TestInstallation& installation);
// The names of the files that differ, for a failure message.
std::string Differences(const InstallationImage& expected, const InstallationImage& actual);

}  // namespace brennic::test
