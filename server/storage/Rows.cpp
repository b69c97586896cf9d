/*
 * Steps through a borrowed statement: next() starts each row at column 0, every read moves one
 * column on, and the destructor resets the statement for reuse.
 */
#include "server/storage/Rows.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace zephrun::server {

Rows::~Rows() {
    statement_.tryReset();
}

bool Rows::next() {
    column_ = 0;
    return statement_.executeStep();
}

int64_t Rows::whole() {
    return statement_.getColumn(column_++).getInt64();
}

double Rows::number() {
    return statement_.getColumn(column_++).getDouble();
}

std::string Rows::text() {
    return statement_.getColumn(column_++).getString();
}

}  // namespace zephrun::server
