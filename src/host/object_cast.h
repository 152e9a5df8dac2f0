#pragma once

#include "host/camera.h"
#include "host/light.h"
#include "host/mesh.h"
#include "host/scene.h"
#include "host/skeleton.h"

// The record behind an attached object, chosen by its kind: null when the
// object is null or of another kind. Every record starts with the HostObject
// head, so the cast only reinterprets the address the host gave.
template <class T>
const T* HostObjectCast(const HostObject* object);

namespace host_detail {
inline bool HasKind(const HostObject* object, HostObjectKind kind) {
    return object != nullptr && object->kind == kind;
}
}  // namespace host_detail

template <>
inline const HostMesh* HostObjectCast<HostMesh>(const HostObject* object) {
    return host_detail::HasKind(object, HostObjectKind::Mesh)
               ? reinterpret_cast<const HostMesh*>(object)
               : nullptr;
}

template <>
inline const HostSkeleton* HostObjectCast<HostSkeleton>(const HostObject* object) {
    return host_detail::HasKind(object, HostObjectKind::Skeleton)
               ? reinterpret_cast<const HostSkeleton*>(object)
               : nullptr;
}

template <>
inline const HostCamera* HostObjectCast<HostCamera>(const HostObject* object) {
    return host_detail::HasKind(object, HostObjectKind::Camera)
               ? reinterpret_cast<const HostCamera*>(object)
               : nullptr;
}

// Lights and the dome light share one record.
template <>
inline const HostLight* HostObjectCast<HostLight>(const HostObject* object) {
    return host_detail::HasKind(object, HostObjectKind::Light) ||
                   host_detail::HasKind(object, HostObjectKind::DomeLight)
               ? reinterpret_cast<const HostLight*>(object)
               : nullptr;
}
