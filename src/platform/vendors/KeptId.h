#pragma once

#include <string>

/// The identifier of that name: a random UUID, made on first use and kept in the data folder's `ids.json`.
std::string KeptId(const std::string& name);
