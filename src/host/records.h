#pragma once

// Every record the host passes to the exports.
#include "host/camera.h"
#include "host/counted_array.h"
#include "host/export_options.h"
#include "host/file_content.h"
#include "host/light.h"
#include "host/material.h"
#include "host/mesh.h"
#include "host/motion.h"
#include "host/object_cast.h"
#include "host/scene.h"
#include "host/skeleton.h"
#include "host/vectors.h"
