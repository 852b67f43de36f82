// The background tasks and the jobs queued for them, in the company folder. Each binds its record
// definition; the task rules come with the general tables.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeTasksObject;
class GeTaskJobObject;

class TTableGeTasks : public TvqTable {
 public:
  TTableGeTasks();
  GeTasksObject* Obj() const { return fObj; }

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
