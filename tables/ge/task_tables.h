// The background tasks and the jobs queued for them, in the company folder. A task needs its
// type, at most one task of each type, and a description.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeTasksObject;
class GeTaskJobObject;

class TTableGeTasks : public TvqTable {
 public:
  TTableGeTasks();
  GeTasksObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeTasks"; }

 private:
  GeTasksObject* fObj = nullptr;
};

class TTableGeTaskJob : public TvqTable {
 public:
  TTableGeTaskJob();
  GeTaskJobObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeTaskJob"; }

 private:
  GeTaskJobObject* fObj = nullptr;
};

}  // namespace brennic
