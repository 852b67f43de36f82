// WSMESHEA.DAT in SYSTEM: the log of web-service requests, one head per request. Besides its
// record definition the base computes how long a request took, from the row's created and
// modified stamps, into two calculated fields; neither is computed unless switched on.
#pragma once

#include "db/table/table.h"

namespace brennic {

class WSSOAPMessageHeadObject;

class TBaseTableWSSOAPMessageHead : public TvqTable {
 public:
  TBaseTableWSSOAPMessageHead();
  WSSOAPMessageHeadObject* Obj() const { return fObj; }
  TvqField* RequestTimeMs() const { return fRequestTimeMs; }  // whole milliseconds
  TvqField* RequestTime() const { return fRequestTime; }      // the duration in words

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TBaseTableWSSOAPMessageHead"; }

 private:
  WSSOAPMessageHeadObject* fObj = nullptr;
  TvqField *fRequestTimeMs = nullptr, *fRequestTime = nullptr;
};

}  // namespace brennic
