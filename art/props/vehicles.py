"""What drives."""

from furniture import car_shape
from items.model import model, moving_part
from kit.shapes import ball, lathe, tube


def _even_tube(path, radius, paint):
    tube([(*point, radius) for point in path], paint)


@model(None, grounded=False)
def car():
    """The driveway's car, with white paintwork for the game to tint."""
    car_shape.fittings(ball, _even_tube)
    with moving_part("Paintwork"):
        car_shape.paintwork(ball, _even_tube, "ffffff")
    for number, hub in enumerate(car_shape.WHEELS, 1):
        with moving_part(f"Wheel{number}", hub):
            car_shape.wheel(lathe, hub)
