// Digests of data by kind, kept so that the same data is recognised again, and the last change
// of a table per company.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/password_helper.h"
#include "platform/text.h"

namespace brennic {
namespace {

// Keeps two tables, the digests and the change dates, each through a table object that the
// database hands out again on the next call. A find picks an index, seeks the row and leaves the
// table standing on it; the reading, editing or deleting that follows acts on that row. So nothing
// may move the table between the find and the use. Writes run between Insert or Edit and Post, and
// are cancelled when an exception passes through.
constexpr int32_t kDigestIndex = 3;  // MD5Type, MD5String
constexpr int32_t kOriginIndex = 4;  // MD5Type, OriginLinkID
constexpr int32_t kChangeInfoIndex = 8;  // TableName, Company

Variant TypeOf(TComboBox_vqMD5Type type) { return Variant::Integer(static_cast<int32_t>(type)); }

// The digest of a text is MD5 of its cp1252 bytes, as 32 lower-case hexadecimal digits.
String DigestOf(const String& text, bool inputIsHashed) {
  // Text that is hashed already is used as it stands, with no check or change of case, so the
  // caller must pass the form stored here. For example, "abc" gives
  // 900150983cd24fb0d6963f7d28e17f72.
  return inputIsHashed ? text : MD5HexText(ToAnsi(text));
}

// On true the table stands on the found row, and the callers edit, read or delete there without
// seeking again. The key values follow the field order of the index.
bool FindByOrigin(TvqTable& digests, TComboBox_vqMD5Type type, int32_t originLinkId) {
  digests.SetIndexNumber(kOriginIndex);
  return digests.Findkey({TypeOf(type), Variant::Integer(originLinkId)});
}

}  // namespace

bool TvqDefaultDatabase::MD5HashExists(const String& theMD5String, TComboBox_vqMD5Type md5Type,
                                       bool inputIsHashed) {
  TvqTable& digests = tables::GeMD5HashTable(*this);
  digests.SetIndexNumber(kDigestIndex);
  return digests.Findkey({TypeOf(md5Type), Variant::Str(DigestOf(theMD5String, inputIsHashed))});
}

// Returns 0 as the date when the digest is not stored.
double TvqDefaultDatabase::MD5CreatedDate(const String& theMD5String, TComboBox_vqMD5Type md5Type,
                                          bool inputIsHashed) {
  if (!MD5HashExists(theMD5String, md5Type, inputIsHashed)) return 0;
  // Reads the row that MD5HashExists has just found, so no other use of the digest table may come
  // between.
  return tables::GeMD5HashTable(*this).vqFieldByName(u"RecordCreated")->GetAsDateTime();
}

// Adds a row without looking for an equal digest first; a caller that wants to know asks
// MD5HashExists. The result is the record number that DeleteMD5Hash takes.
int32_t TvqDefaultDatabase::InsertMD5Hash(const String& theMD5String, TComboBox_vqMD5Type md5Type,
                                          const String& description, int32_t originLinkId,
                                          bool inputIsHashed) {
  TvqTable& digests = tables::GeMD5HashTable(*this);
  try {
    digests.Insert();
    digests.vqFieldByName(u"MD5Type")->SetAsInteger(static_cast<int32_t>(md5Type));
    digests.vqFieldByName(u"MD5String")->SetAsString(DigestOf(theMD5String, inputIsHashed));
    digests.vqFieldByName(u"Description")->SetAsString(description);
    digests.vqFieldByName(u"OriginLinkID")->SetAsInteger(originLinkId);
    digests.Post();
  } catch (...) {
    // Ends the open insert before the error goes on, so that the next user of the table object
    // does not meet it half filled.
    digests.Cancel();
    throw;
  }
  return digests.vqFieldByName(u"RecordId")->GetAsInteger();
}

// Moves a stored digest to another type and origin while its text stays as it was. Without a row
// for the old pair nothing happens and no error is raised.
void TvqDefaultDatabase::UpdateMD5HashLinkID(TComboBox_vqMD5Type oldMD5Type,
                                             int32_t oldOriginLinkId,
                                             TComboBox_vqMD5Type newMD5Type,
                                             int32_t newOriginLinkId) {
  TvqTable& digests = tables::GeMD5HashTable(*this);
  if (!FindByOrigin(digests, oldMD5Type, oldOriginLinkId)) return;
  try {
    // Both fields of the index used for the find change here, so they are posted together in one
    // edit.
    digests.Edit();
    digests.vqFieldByName(u"OriginLinkID")->SetAsInteger(newOriginLinkId);
    digests.vqFieldByName(u"MD5Type")->SetAsInteger(static_cast<int32_t>(newMD5Type));
    digests.Post();
  } catch (...) {
    digests.Cancel();
    throw;
  }
}

String TvqDefaultDatabase::GetMD5Hash(TComboBox_vqMD5Type md5Type, int32_t originLinkId) {
  TvqTable& digests = tables::GeMD5HashTable(*this);
  if (!FindByOrigin(digests, md5Type, originLinkId)) return String();
  return digests.vqFieldByName(u"MD5String")->GetAsString();
}

void TvqDefaultDatabase::DeleteMD5Hash(int32_t md5RecordId) {
  TvqTable& digests = tables::GeMD5HashTable(*this);
  digests.SetIndexNumber(0);
  if (digests.Findkey({Variant::Integer(md5RecordId)})) digests.Delete();
}

void TvqDefaultDatabase::DeleteMD5Hash(TComboBox_vqMD5Type md5Type, int32_t originLinkId) {
  TvqTable& digests = tables::GeMD5HashTable(*this);
  // Deletes the single row that the find lands on; with no match the call does nothing.
  if (FindByOrigin(digests, md5Type, originLinkId)) digests.Delete();
}

// Returns 0 when no change is recorded for this table and company.
double TvqDefaultDatabase::GetTableLastModified(const String& tableName, const String& company) {
  TvqTable& changes = tables::GeRecordsChangeInfoTable(*this);
  changes.SetIndexNumber(kChangeInfoIndex);
  if (!changes.Findkey({Variant::Str(tableName), Variant::Str(company)})) return 0;
  return changes.vqFieldByName(u"LastRecordModified")->GetAsDateTime();
}

void TvqDefaultDatabase::UpdateTableLastModified(const String& tableName, const String& company,
                                                 double lastModifiedDate) {
  TvqTable& changes = tables::GeRecordsChangeInfoTable(*this);
  changes.SetIndexNumber(kChangeInfoIndex);
  // Decides between editing and inserting. The two key fields are written only for a new row,
  // since a found row holds them already.
  const bool found = changes.Findkey({Variant::Str(tableName), Variant::Str(company)});
  try {
    if (found) {
      changes.Edit();
    } else {
      changes.Insert();
      changes.vqFieldByName(u"TableName")->SetAsString(tableName);
      changes.vqFieldByName(u"Company")->SetAsString(company);
    }
    // The given date is stored without comparing it to the old one, so an earlier date also
    // replaces a later one.
    changes.vqFieldByName(u"LastRecordModified")->SetAsDateTime(lastModifiedDate);
    changes.Post();
  } catch (...) {
    changes.Cancel();
    throw;
  }
}

}  // namespace brennic
