// The registers a budget line is broken down by: item groups (tables/in/item_reference_tables.h),
// with the customer groups of the receivables (tables/ar/customer_group_tables.h)
// and the sales persons (GESPERSN) of their own files; the projects and their phases are the
// project module's (tables/pj).
#pragma once

#include "tables/ar/customer_group_tables.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/in/item_reference_tables.h"
