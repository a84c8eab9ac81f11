/*
 * Writes a CalculiX deck for a pipe route's thermal expansion. DeckWriter numbers the model's
 * nodes first and splits each model element into three-node B32R beams with a pipe section. It
 * then adds the supports, the material and one static temperature step. The Deck records each
 * model node's number, probes at the middle of straight elements, and the axes of supported nodes.
 */
#include "CalculixDeck.h"

#include <Eigen/Geometry>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace natcomp::calculix {

namespace {

std::string number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string triple(const Eigen::Vector3d& v) { return number(v.x()) + "," + number(v.y()) + "," + number(v.z()); }

// A unit vector square to a direction.
Eigen::Vector3d across(const Eigen::Vector3d& t)
{
    // Crossing with the axis along which t is smallest keeps the product away from zero; for
    // example, t = (0.6, 0.8, 0) picks z and gives (0.8, -0.6, 0).
    Eigen::Index least = 0;
    t.cwiseAbs().minCoeff(&least);
    return t.cross(Eigen::Vector3d::Unit(least)).normalized();
}

class DeckWriter {
public:
    explicit DeckWriter(const FrameModel& model) : model_(model)
    {
        for (const FrameNode& node : model.nodes)
            deck_.modelNodes.push_back(addNode(node.position));
    }

    int addNode(const Eigen::Vector3d& p)
    {
        // Numbers start at 1 and rise by one, model nodes first, so model node i is number i+1.
        nodes_ << ++lastNode_ << "," << triple(p) << "\n";
        return lastNode_;
    }

    // The elements of one element of the route's model, in an element set of its own.
    void addElement(std::size_t index, double elementLength)
    {
        const FrameElement& e = model_.elements[index];
        const ElementPath& path = e.path;
        // A path of length 2.5 with elementLength 1 gives 3 pieces; a zero-length path still gives
        // one.
        const int pieces = std::max(1, static_cast<int>(std::ceil(path.length() / elementLength)));
        const Eigen::Vector3d normal = path.arc ? path.e1.cross(path.e2) : across(path.tangentAt(0));
        std::ostringstream set;
        set << "*ELEMENT,TYPE=B32R,ELSET=E" << index << "\n";
        int previous = deck_.modelNodes[e.from];
        for (int k = 0; k < pieces; ++k) {
            const double u0 = static_cast<double>(k) / pieces;
            const double u1 = static_cast<double>(k + 1) / pieces;
            const int middle = addNode(path.at((u0 + u1) / 2));
            // Only the last piece ends on the model's end node, so neighbouring model elements
            // share that node.
            const int next = k + 1 == pieces ? deck_.modelNodes[e.to] : addNode(path.at(u1));
            set << ++lastElement_ << "," << previous << "," << middle << "," << next << "\n";
            // The probe is the middle node of the middle piece; with 3 pieces that is k = 1, at u
            // = 0.5.
            if (!path.arc && k == pieces / 2)
                deck_.probes.push_back({middle, index, path.at((u0 + u1) / 2), path.tangentAt(0), normal});
            previous = next;
        }
        elements_ << set.str();
        sections_ << "*BEAM SECTION,ELSET=E" << index << ",MATERIAL=STEEL,SECTION=PIPE\n"
                  << section_ << "\n"
                  << triple(normal) << "\n";
    }

    void setSection(double outsideDiameter, double wallThickness)
    {
        // The diameter is halved to a radius and both values are scaled by 1/1000, so 100 and 5
        // give "0.05,0.005".
        section_ = number(outsideDiameter / 2000) + "," + number(wallThickness / 1000);
    }

    // Anchors hold all six movements; a guide or a rest its directions, in
    // axes of the node's own whose first ones are the held directions.
    std::string supports()
    {
        std::ostringstream out;
        for (std::size_t i = 0; i < model_.nodes.size(); ++i) {
            const FrameNode& node = model_.nodes[i];
            const int id = deck_.modelNodes[i];
            if (node.rotationsHeld) {
                out << "*BOUNDARY\n" << id << ",1,6\n";
            } else if (!node.held.empty()) {
                const Eigen::Vector3d a = node.held[0];
                // With one held direction the second axis is any direction square to it. The
                // BOUNDARY line then fixes only the first held.size() local directions, so a rest
                // holding one direction gets "id,1,1".
                const Eigen::Vector3d b = node.held.size() > 1 ? node.held[1] : across(a);
                Eigen::Matrix3d axes;
                axes << a, b, a.cross(b);
                deck_.nodeAxes[id] = axes;
                out << "*NSET,NSET=S" << id << "\n"
                    << id << "\n*TRANSFORM,NSET=S" << id << ",TYPE=R\n"
                    << triple(a) << "," << triple(b) << "\n*BOUNDARY\n"
                    << id << ",1," << node.held.size() << "\n";
            }
        }
        return out.str();
    }

    Deck finish(const DeckMaterial& m)
    {
        std::ostringstream deck;
        // Every node is in NALL, so the whole route starts at 0 and is raised to temperatureRise
        // in one static step.
        deck << "*HEADING\nRoute between two anchors\n*NODE,NSET=NALL\n"
             << nodes_.str() << elements_.str() << "*MATERIAL,NAME=STEEL\n*ELASTIC\n"
             << number(m.modulus) << "," << number(m.poisson) << "\n*EXPANSION,ZERO=0\n"
             << number(m.expansion) << "\n"
             << sections_.str() << supports()
             << "*INITIAL CONDITIONS,TYPE=TEMPERATURE\nNALL,0\n*STEP\n*STATIC\n*TEMPERATURE\nNALL,"
             << number(m.temperatureRise) << "\n*NODE PRINT,NSET=NALL\nU\n*EL FILE,SECTION FORCES,OUTPUT=2D\nS\n"
             << "*END STEP\n";
        // The supports() call above is what fills nodeAxes, so the returned copy of deck_ is
        // complete only from finish.
        deck_.text = deck.str();
        return deck_;
    }

private:
    const FrameModel& model_;
    Deck deck_;
    std::ostringstream nodes_;
    std::ostringstream elements_;
    std::ostringstream sections_;
    std::string section_;
    int lastNode_ = 0;
    int lastElement_ = 0;
};

}  // namespace

Deck writeDeck(const FrameModel& model, double outsideDiameter, double wallThickness, const DeckMaterial& material,
               double elementLength)
{
    DeckWriter writer(model);
    writer.setSection(outsideDiameter, wallThickness);
    for (std::size_t i = 0; i < model.elements.size(); ++i)
        writer.addElement(i, elementLength);
    return writer.finish(material);
}

}  // namespace natcomp::calculix
