"""What all the art scripts share. Everything but `paths`, `colours` and `targets` needs Blender.

    from kit.export import export_glb
    from kit.objects import join
    from kit.placement import at
    from kit.shapes import box, lathe

    def build():
        parts = [box((0, 0, 0.7), (1.2, 0.8, 0.06), "ad6c3c")]
        with at((0.3, 0, 0.73)):
            parts.append(lathe((0, 0, 0), [(0.04, 0), (0.1, 0.09), (0.05, 0.25)], "shiny_5b8fd0"))
        export_glb(join(parts, "Table"), "props/table")
"""
