#pragma once

// A CalculiX input deck of a route's beam model: B32R pipe elements of the
// same tube along the same centre line, the same supports, the uniform
// temperature rise of the same strain.

#include "core/analysis/frame/FrameModel.h"

#include <Eigen/Core>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace natcomp::calculix {

// A point where the section forces of both models are compared: a middle
// node of an element of CalculiX on the straight piece of pipe that an
// element of the route's model spans.
struct Probe {
    int node = 0;             // CalculiX's
    std::size_t element = 0;  // the route model's
    Eigen::Vector3d position{0, 0, 0};
    Eigen::Vector3d tangent{0, 0, 0};  // along the element, as CalculiX orients it
    Eigen::Vector3d normal{0, 0, 0};   // its first section axis
};

struct Deck {
    std::string text;
    std::vector<Probe> probes;
    std::vector<int> modelNodes;  // CalculiX's node at each node of the route's model
    // The axes of the nodes given axes of their own (*TRANSFORM), in which
    // CalculiX also writes their displacements: columns x, y, z.
    std::map<int, Eigen::Matrix3d> nodeAxes;
};

struct DeckMaterial {
    double modulus = 0;  // Pa
    double poisson = 0;
    double expansion = 0;        // per K
    double temperatureRise = 0;  // K
};

// elementLength: the longest element CalculiX gets (m).
Deck writeDeck(const FrameModel& model, double outsideDiameter, double wallThickness, const DeckMaterial& material,
               double elementLength);

}  // namespace natcomp::calculix
