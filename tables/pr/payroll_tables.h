// Payroll tables of the company that the upgrade reads: fishing trips and the company's ships,
// which the shared ship register is checked against.
#pragma once

#include "tables/pr/fishing_trip_table.h"
#include "tables/pr/ship_tables.h"
