// The company's data versions: GEVERSIO.DAT in the company folder, (VersionNumber, VersionDate)
// on index 3; the last row of index 4 is the latest version.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeVersionsObject;

class TTableGeVersions : public TvqTable {
 public:
  TTableGeVersions();
  GeVersionsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeVersions"; }

 private:
  GeVersionsObject* fObj = nullptr;
};

}  // namespace brennic
