#pragma once
// A layer fixture: the header the upward include names.
