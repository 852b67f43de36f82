#include "upgrade/certificates/cert_utilities.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/password_helper.h"
#include "platform/exception.h"
#include "tables/ge/cert_table.h"
#include "upgrade/certificates/certificate.h"
#include "upgrade/certificates/pfx_strings.h"

namespace brennic {
namespace {

// PERSISTENT: the rows other programs of the suite read. They keep an image of n bytes as 2n
// bytes of character data, the image then n bytes that are never read (written as zeros), in
// chunks of 2000.
constexpr size_t kChunkBytes = 2000;
constexpr int32_t kKeyIdIndex = 1;
constexpr int32_t kDefaultCertificateImportId = 24680;  // "DEFAULTCERTIFICATEIMPORTID"
// The password cipher takes a key but stores nothing, so no key is kept.
constexpr uint16_t kNoPasswordKey = 0;

// The rows of one id, current from the first; the range goes with the object.
class TIdRows {
 public:
  TIdRows(TvqTable& table, const String& certId) : fTable(table) {
    fTable.SetIndexNumber(kKeyIdIndex);
    fTable.SetRange({Variant::Str(certId)}, {Variant::Str(certId)});
    fTable.First();
  }
  ~TIdRows() { fTable.CancelRange(); }
  TIdRows(const TIdRows&) = delete;
  TIdRows& operator=(const TIdRows&) = delete;

 private:
  TvqTable& fTable;
};

TvqField& Field(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

// The restriction flags are on for the read and off afterwards, also when it fails.
String ReadPerUserAndCompany(TvqDefaultDatabase& database, int32_t id) {
  database.UseUserIDRestriction = true;
  database.UseCompanyRestriction = true;
  try {
    String value = database.GetSystemCtrlString(id);
    database.UseUserIDRestriction = false;
    database.UseCompanyRestriction = false;
    return value;
  } catch (...) {
    database.UseUserIDRestriction = false;
    database.UseCompanyRestriction = false;
    throw;
  }
}

}  // namespace

TCertUtilities::TCertUtilities(TvqDefaultDatabase* database)
    : fDatabase(database ? *database : ThreadDatabase()) {}

TCertUtilities::~TCertUtilities() = default;

TTableGeCert& TCertUtilities::Table() {
  if (!fTable) fTable = fDatabase.Factory<TTableGeCert>();
  return *fTable;
}

std::vector<String> TCertUtilities::GetStoredCertificates() {
  TvqTable& table = Table();
  table.SetIndexNumber(kKeyIdIndex);
  std::vector<String> ids;
  for (table.First(); !table.Eof(); table.Next()) {
    String id = Field(table, u"KeyId").GetAsString();
    if (ids.empty() || ids.back() != id) ids.push_back(std::move(id));
  }
  return ids;
}

bool TCertUtilities::CertificateIdExists(const String& certId) {
  TIdRows rows(Table(), certId);
  return !Table().Eof();
}

void TCertUtilities::GetCerificateAsString(const String& certId, String& psw, TBytes& result,
                                           bool raiseOnError) {
  result.clear();
  try {
    TvqTable& table = Table();
    TIdRows rows(table, certId);
    for (; !table.Eof(); table.Next()) {
      const String stored = Field(table, u"Psw").GetAsString();
      if (!stored.empty()) DecryptTextWithKey(stored, kNoPasswordKey, psw);
      TvqField& memo = *table.MemoField();
      uint8_t chunk[kChunkBytes];
      int32_t size = static_cast<int32_t>(kChunkBytes);
      memo.GetBlobData(chunk, size);
      result.insert(result.end(), chunk, chunk + std::clamp<int32_t>(size, 0, kChunkBytes));
    }
    result.resize(result.size() / 2);  // the image's half of the character data
  } catch (const Exception&) {
    result.clear();
    if (raiseOnError) throw;
  }
}

std::unique_ptr<TCertificate> TCertUtilities::GetCerificateAsCert(const String& certId,
                                                                  String& psw,
                                                                  bool raiseOnError) {
  TBytes image;
  GetCerificateAsString(certId, psw, image, raiseOnError);
  if (image.empty()) return nullptr;
  try {
    std::unique_ptr<TCertificate> certificate = StringPFXCertificateToCertificate(image, psw);
    certificate->CertificateImportId = certId;
    return certificate;
  } catch (const Exception&) {
    if (raiseOnError) throw;
    return nullptr;
  }
}

std::unique_ptr<TCertificate> TCertUtilities::GetCerificateTouseAsCert(String& psw,
                                                                       bool raiseOnError) {
  const String id = ReadPerUserAndCompany(fDatabase, kDefaultCertificateImportId);
  if (id.empty()) return nullptr;
  return GetCerificateAsCert(id, psw, raiseOnError);
}

std::unique_ptr<TCertificate> TCertUtilities::GetFirstCerificateAsCert(String& certId,
                                                                       String& psw,
                                                                       bool raiseOnError) {
  fReadCertList = GetStoredCertificates();
  fReadCertListIndex = 0;
  return NextListed(certId, psw, raiseOnError);
}

std::unique_ptr<TCertificate> TCertUtilities::GetNextCerificateAsCert(String& certId,
                                                                      String& psw,
                                                                      bool raiseOnError) {
  return NextListed(certId, psw, raiseOnError);
}

std::unique_ptr<TCertificate> TCertUtilities::NextListed(String& certId, String& psw,
                                                         bool raiseOnError) {
  if (fReadCertListIndex >= fReadCertList.size()) return nullptr;
  certId = fReadCertList[fReadCertListIndex++];
  return GetCerificateAsCert(certId, psw, raiseOnError);
}

bool TCertUtilities::ImportPFXCerificateFrom(const String& fileName, const String& certId,
                                             bool raiseOnError, const String& psw) {
  if (certId.empty() || CertificateIdExists(certId)) {
    return ImportPFXCerificateFromString(TBytes(), certId, raiseOnError, psw);
  }
  return ImportPFXCerificateFromString(FilePFXCertificateToString(fileName, psw), certId,
                                       raiseOnError, psw);
}

bool TCertUtilities::ImportPFXCerificateFromString(const TBytes& cert, const String& certId,
                                                   bool raiseOnError, const String& psw) {
  String refusal;
  if (certId.empty()) {
    refusal = u"Auðkenni má ekki vera tómt";
  } else if (CertificateIdExists(certId)) {
    refusal = u"Auðkenni " + certId + u" er þegar til.";
  }
  if (!refusal.empty()) {
    if (raiseOnError) throw Exception(refusal);
    return false;
  }
  TBytes characterData(cert);
  characterData.resize(cert.size() * 2, 0);
  TvqTable& table = Table();
  RunInTransaction(fDatabase, [&] {
    int32_t firstRecordId = 0;
    for (size_t offset = 0, seq = 1; offset < characterData.size();
         offset += kChunkBytes, ++seq) {
      const size_t size = std::min(kChunkBytes, characterData.size() - offset);
      table.Append();
      Field(table, u"KeyId").SetAsString(certId);
      Field(table, u"Seq").SetAsInteger(static_cast<int32_t>(seq));
      table.MemoField()->SetBlobData(characterData.data() + offset, static_cast<int32_t>(size));
      if (seq == 1) {
        String stored;
        EncryptTextWithKey(psw, kNoPasswordKey, stored);
        Field(table, u"Psw").SetAsString(stored);
        table.Post();
        firstRecordId = table.RecordId()->GetAsInteger();
        table.Edit();
      }
      Field(table, u"UniqueID").SetAsInteger(firstRecordId);
      table.Post();
    }
  });
  return true;
}

bool TCertUtilities::ExportPFXCerificateToFile(const String& fileName, const String& certId,
                                               bool raiseOnError, const String& psw) {
  if (!CertificateIdExists(certId)) return false;
  String password = psw;
  TBytes image;
  GetCerificateAsString(certId, password, image, raiseOnError);
  if (image.empty()) return false;
  return StringPFXCertificateToFile(fileName, image, password);
}

bool TCertUtilities::RemovePXFCerificate(const String& certId, const String&, bool raiseOnError) {
  try {
    TvqTable& table = Table();
    TIdRows rows(table, certId);
    if (table.Eof()) throw Exception(u"Auðkenni " + certId + u" finnst ekki.");
    RunInTransaction(fDatabase, [&] {
      while (!table.Eof()) table.Delete();
    });
    return true;
  } catch (const Exception&) {
    if (raiseOnError) throw;
    return false;
  }
}

}  // namespace brennic
