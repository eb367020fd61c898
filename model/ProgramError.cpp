#include "model/ProgramError.h"
