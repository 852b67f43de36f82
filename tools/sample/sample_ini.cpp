#include <sys/stat.h>

#include <string>

#include "platform/exception.h"
#include "platform/text.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/sample_installation.h"

namespace brennic::sample {
namespace {

// Every path section that has a default, in the order the paths manager reads them, with the
// value a Windows-made ini holds (relative to the ini file's folder).
constexpr const char* kPathSections[][2] = {
    {"DATAPATHS", "Data\\"},
    {"DATASYSTEMPATHS", "Data\\SYSTEM\\"},
    {"DATAEMPTYDBPATHS", "EmptyDB\\"},
    {"VIEWPATHS", "Viewini\\"},
    {"POSDATAPATHS", "Data\\"},
    {"POSVIEWPATHS", "Viewini\\"},
    {"POSDATASYSTEMPATHS", "Data\\SYSTEM\\"},
    {"POSDATAEMPTYDBPATHS", "EmptyDB\\"},
    {"MAINTWINDPATHS", "Viewini\\"},
    {"TABLEPATHS", "Viewini\\"},
    {"LINEINPUTPATHS", "Viewini\\"},
    {"LINEVIEWPATHS", "Viewini\\"},
    {"MENUPATHS", "Menu\\"},
    {"USERPATHS", "User\\"},
    {"HELPPATHS", "HLP\\"},
    {"BMPPATHS", "BMP\\"},
    {"WORKPATHS", "Work\\"},
    {"DESCPATHS", "Desc\\"},
    {"FORMSPATHS", "Forms\\"},
    {"REPORTSPATHS", "Reports\\"},
    {"UPDATEPATHS", "Update\\"},
    {"DocsPathS", "Docs\\"},
    {"GLOBALDATAPATH", "Data\\"},
    {"HotelViewDescriptions", "Desc\\HotelRoomViewDescriptions\\"},
};

// Test-only values: no installation uses them.
constexpr const char* kSecrets[][2] = {
    {"StringCipherKey", "sample-cipher-key-0123456789abcd"},
    {"StringCipherIV", "sample-vector-01"},
    {"AdminDefaultPassword", "sample-admin"},
    {"OwnerNameSalt", "_Smpl_"},
    {"ProbeOwnerName", "SAMPLPRB"},
    {"UnscrambleMultiplier", "52845"},
    {"UnscrambleAddend", "22719"},
    {"UnscrambleKey", "4711"},
    // Service hosts and the certificate resource's password of the migration steps.
    {"BankServicesHost", "https://banks.sample.invalid"},
    {"VatReturnServiceHost", "https://vat.sample.invalid"},
    {"TaxServiceOldHost1", "https://old1.tax.sample.invalid"},
    {"TaxServiceOldHost2", "https://old2.tax.sample.invalid"},
    {"TaxServiceNewHost1", "https://new1.tax.sample.invalid"},
    {"TaxServiceNewHost2", "https://new2.tax.sample.invalid"},
    {"PackagingTableHost", "https://www.tax.sample.invalid"},
    // Two default web addresses of the company tables; the others are not configured.
    {"WebAddressHost1", "arion.sample.invalid"},
    {"WebAddressHost21", "rates.sample.invalid"},
    {"CertificateResourcePassword", "sample7"},
};

}  // namespace

void WriteIniFile(const String& folder) {
  std::string text;
  for (const auto& [section, value] : kPathSections) {
    text += std::string("[") + section + "]\r\nDEFAULT=%DEFAULTPATH%" + value + "\r\n\r\n";
  }
  // The course links' hosts: test values, no installation uses them.
  text += "[COURSEHOSTS]\r\nHost1=courses1.sample.invalid\r\nHost2=courses2.sample.invalid\r\n";
  WriteTextFile(folder + u"vq.ini", text);
}

void WriteSettingsFile(const String& folder) {
  const String path = folder + u"settings";
  // Created with no rights for others before a secret goes in.
  WriteTextFile(path, std::string());
  if (chmod(ToUtf8(path).c_str(), S_IRUSR | S_IWUSR) != 0) {
    throw Exception(u"cannot restrict " + path);
  }
  std::string text = "[Secrets]\n";
  for (const auto& [name, value] : kSecrets) text += std::string(name) + "=" + value + "\n";
  WriteTextFile(path, text);
}

}  // namespace brennic::sample
