#include "model/classify.h"
