// The company's digests of data by kind (GEMD5HAS.DAT: (MD5Type, MD5String) on index 3,
// (MD5Type, OriginLinkID) on index 4) and the last change of a table per company (GERECCHA.DAT:
// (TableName, Company) on index 8), both in the company folder.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeMD5HashObject;
class GeRecordsChangeInfoObject;

class TTableGeMD5Hash : public TvqTable {
 public:
  TTableGeMD5Hash();
  GeMD5HashObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeMD5Hash"; }

 private:
  GeMD5HashObject* fObj = nullptr;
};

class TTableGeRecordsChangeInfo : public TvqTable {
 public:
  TTableGeRecordsChangeInfo();
  GeRecordsChangeInfoObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeRecordsChangeInfo"; }

 private:
  GeRecordsChangeInfoObject* fObj = nullptr;
};

}  // namespace brennic
